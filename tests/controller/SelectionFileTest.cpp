/*
 * Checks how the controller remembers the selected type, family and product in an XML file below
 * the host's special folder, and how it restores them. The files are real ones in the test's
 * temporary folder, written by the controller, by the record writer or byte by byte. Tests then
 * compare the selection, the view's notifications, the console line and the text added to
 * ErrorText(). Many first select category 2, so that a restored "magasep" can be told from a
 * restore that did nothing. The save tests also fail or interrupt the replacement of the file,
 * which must leave either the old or the new document whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "controller/SelectionRecord.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "support/FileReplacement.hpp"
#include "tests/common/ChildProcess.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/controller/ControllerFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

namespace fs = std::filesystem;

class SelectionFileTest : public ControllerTest {
protected:
    // The fixture does not create this folder, so its existence shows whether the controller has
    // written anything.
    fs::path Folder() const { return special.Path() / "Graphisoft-Brenk"; }
    fs::path File() const { return Folder() / "BrenkProductManagerData.xml"; }

    // Takes arbitrary bytes, for contents the record writer would not produce; WriteRecord below
    // goes through the real writer and gives a well-formed document.
    void WriteFile(const std::string& bytes) const {
        fs::create_directories(Folder());
        WriteTextFile(File(), bytes);
    }
    void WriteRecord(const SelectionRecord& record) const {
        fs::create_directories(Folder());
        // Binary mode keeps line ends as written. The stream closes at the end of the function, so
        // the file is complete before a restore reads it.
        std::ofstream file(File(), std::ios::binary);
        WriteSelectionRecord(record, file);
    }
    // Reads without any conversion, for exact comparisons. A file that cannot be opened gives an
    // empty string.
    std::string FileBytes() const {
        std::ifstream file(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Restores and answers what went to the console.
    std::string Restore() {
        const CapturedStream console(std::cout);
        controller->RestoreSelection();
        return console.Text();
    }
    // Saves and returns the console output, one line with the selected identifiers. That line also
    // appears when the file could not be written, so it is no proof of a successful save.
    std::string Save() {
        const CapturedStream console(std::cout);
        controller->SaveSelection();
        return console.Text();
    }

    // Type, family and product identifiers of the selection.
    std::vector<std::wstring> Selection() const {
        // An empty string stands for a level at which nothing is selected, as below a type without
        // families.
        return {controller->GetProductType() ? controller->GetProductType()->id : L"",
                controller->GetProductFamily() ? controller->GetProductFamily()->id : L"",
                controller->GetProduct() ? controller->GetProduct()->id : L""};
    }
};

TEST_F(SelectionFileTest, WithoutAFileRestoringDoesNothing) {
    controller->SelectCategory(2);
    // Discards the notifications of the selection above, so that the later check sees only those a
    // restore sends.
    view.Take();
    const std::string errors = controller->ErrorText();
    EXPECT_EQ(Restore(), "");
    EXPECT_EQ(Selection(), (std::vector<std::wstring>{L"tetorendszer", L"HF", L"HF1"}));
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(controller->ErrorText(), errors);
    EXPECT_FALSE(fs::exists(Folder())) << "restoring creates nothing";
}

TEST_F(SelectionFileTest, SavingWritesTheExactDocumentAndReplacesTheOldFile) {
    controller->SelectCategory(0);
    EXPECT_EQ(Save(), "T: magasep F: FB P: P30\n");
    EXPECT_EQ(FileBytes(),
              "<?xml version=\"1.0\"?>\n"
              "<BrenkProductManagerData>\n"
              "\t<SelectedType>magasep</SelectedType>\n"
              "\t<SelectedFamily>FB</SelectedFamily>\n"
              "\t<SelectedProduct>P30</SelectedProduct>\n"
              "</BrenkProductManagerData>\n");

    // A shorter or longer document must take the old one's place entirely; the count of one
    // directory entry then shows that the new file's temporary name is gone.
    controller->SelectCategory(2);
    Save();
    EXPECT_NE(FileBytes().find("<SelectedProduct>HF1</SelectedProduct>"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";
}

TEST_F(SelectionFileTest, SavingNothingSelectedWritesThreeEmptyElements) {
    // An empty selection is written out, not skipped, so it also replaces an earlier one. The
    // three elements are present but empty, unlike a missing element, which makes a file
    // unreadable.
    EXPECT_EQ(Save(), "T:  F:  P: \n");
    EXPECT_EQ(FileBytes(),
              "<?xml version=\"1.0\"?>\n"
              "<BrenkProductManagerData>\n"
              "\t<SelectedType></SelectedType>\n"
              "\t<SelectedFamily></SelectedFamily>\n"
              "\t<SelectedProduct></SelectedProduct>\n"
              "</BrenkProductManagerData>\n");
}

TEST_F(SelectionFileTest, ASavedSelectionComesBackWithTheProductsFirstVariation) {
    controller->SelectCategory(0);
    // The colour filter and the variation V30c are chosen only to show that they are not
    // remembered: the file holds three identifiers, and the restored product starts with its first
    // filter and V30a.
    controller->SelectColorFilter(controller->GetColorFilters().back(), true);
    controller->SelectVariation(VariationNamed(L"V30c"));
    Save();

    // A second controller on the same catalogue and host plays the next session, sharing nothing
    // with the first but the file. The Restore() helper works on the fixture's controller, hence
    // the capture by hand below.
    ApplicationController next(data.Path().string());
    next.SetView(&view);
    // Starts from another type, so that type, family and product all have to change and each
    // notification is due.
    next.SelectCategory(2);
    view.Take();
    const CapturedStream console(std::cout);
    next.RestoreSelection();
    EXPECT_EQ(console.Text(), "T: magasep F: FB P: P30\n");
    // One notification per level, from the type down to the variation; a repeated or reordered one
    // would fail here.
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"type", "family", "product", "variation"}));
    EXPECT_EQ(next.GetProductType()->id, L"magasep");
    // Compares pointers: the restored family must be the object of this controller's own
    // catalogue, not merely one with an equal identifier.
    EXPECT_EQ(next.GetProductFamily(), next.GetProductDB().FindProductFamily(L"FB"));
    EXPECT_EQ(next.GetProduct()->id, L"P30");
    EXPECT_EQ(next.GetVariation()->id, L"V30a");
    EXPECT_EQ(next.GetColorFilter(), next.GetColorFilters().front());
}

TEST_F(SelectionFileTest, RestoringTheSelectedProductKeepsItsFilters) {
    controller->SelectCategory(0);
    const auto chosen = controller->GetColorFilters().back();
    controller->SelectColorFilter(chosen, false);
    WriteRecord({"magasep", "FB", "P30"});
    view.Take();
    Restore();
    // The file names the product already selected, so nothing is reselected. Selecting the product
    // anew would notify the view and set the filter back.
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(controller->GetColorFilter(), chosen);
}

// A well-formed file whose identifiers may no longer fit the catalogue, with the selection and
// console line it must give.
struct StaleCase {
    const char* name;
    SelectionRecord file;
    std::vector<std::wstring> selection;  // after the default selection of category 2
    // Repeats the identifiers of the file, not those selected in the end: "nincs" is printed even
    // though "magasep" gets selected.
    const char* console;
};

void PrintTo(const StaleCase& stale, std::ostream* out) {
    *out << stale.name;
}

class StaleSelectionTest : public SelectionFileTest,
                           public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleSelectionTest, RestoresWhatTheCatalogueStillHas) {
    // Leaves HF1 selected beforehand. EmptyType must keep it, while every other case moves to a
    // different type.
    controller->SelectCategory(2);
    WriteRecord(GetParam().file);
    EXPECT_EQ(Restore(), GetParam().console);
    EXPECT_EQ(Selection(), GetParam().selection);
}

// Each level is looked up within the one chosen above it, and a miss takes the first entry there
// without ending the search. In UnknownType, "nincs" gives "magasep", where HT and then HT1 are
// still found. In UnknownFamily, "nincs" gives FB, which has no HT1, so its first product P30 is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, StaleSelectionTest,
    ::testing::Values(
        // An empty type restores nothing, however good the rest.
        StaleCase{
            "EmptyType", {"", "HT", "HT1"}, {L"tetorendszer", L"HF", L"HF1"}, "T:  F: HT P: HT1\n"},
        // Only a chain the catalogue holds is restored: an unknown type gives the first
        // category, whose family the file may still name.
        StaleCase{"UnknownType",
                  {"nincs", "HT", "HT1"},
                  {L"magasep", L"HT", L"HT1"},
                  "T: nincs F: HT P: HT1\n"},
        // An unknown family gives the type's first family and its first product.
        StaleCase{"UnknownFamily",
                  {"magasep", "nincs", "HT1"},
                  {L"magasep", L"FB", L"P30"},
                  "T: magasep F: nincs P: HT1\n"},
        // An unknown product gives the family's first product.
        StaleCase{"UnknownProduct",
                  {"magasep", "HT", "nincs"},
                  {L"magasep", L"HT", L"HT1"},
                  "T: magasep F: HT P: nincs\n"},
        // A family of another type is not the type's: its first family and product instead.
        StaleCase{"FamilyOfAnotherType",
                  {"magasep", "HF", "HF1"},
                  {L"magasep", L"FB", L"P30"},
                  "T: magasep F: HF P: HF1\n"},
        // A product of another family (a catalogue update moved it): the family's first.
        StaleCase{"ProductOfAnotherFamily",
                  {"magasep", "FB", "HT1"},
                  {L"magasep", L"FB", L"P30"},
                  "T: magasep F: FB P: HT1\n"},
        // A type without families selects nothing below it.
        StaleCase{"TypeWithoutFamilies",
                  {"kemeny", "FB", "HT1"},
                  {L"kemeny", L"", L""},
                  "T: kemeny F: FB P: HT1\n"}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return info.param.name; });

// Something in the file's place from which no complete record can be read.
struct UnreadableCase {
    const char* name;
    std::string bytes;
    bool folder = false;  // a folder in the file's place instead
};

void PrintTo(const UnreadableCase& unreadable, std::ostream* out) {
    *out << unreadable.name;
}

class UnreadableSelectionTest : public SelectionFileTest,
                                public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSelectionTest, IsTreatedAsAbsentWithOneLine) {
    controller->SelectCategory(2);
    if (GetParam().folder) {
        // Creates the parent as well, and puts a directory where the controller expects a file.
        fs::create_directories(File());
    } else {
        WriteFile(GetParam().bytes);
    }
    const std::string errors = controller->ErrorText();
    std::string console;
    // The restore has to turn a read or parse error into a line of ErrorText(); an exception must
    // not get through to its caller.
    EXPECT_NO_THROW(console = Restore());
    EXPECT_EQ(console, "");
    EXPECT_EQ(Selection(), (std::vector<std::wstring>{L"tetorendszer", L"HF", L"HF1"}));
    // Exactly one line is added, with the path in its forward-slash form.
    EXPECT_EQ(controller->ErrorText(),
              errors + "Could not read the selection file: " + File().generic_string() + "\n");
}

// A partly readable file is refused as a whole. CutOff and NoFamily both hold the valid type
// "magasep", yet the selection stays on category 2. NotUtf8 is proper XML but for the byte 0xFF,
// which cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSelectionTest,
    ::testing::Values(
        UnreadableCase{"Empty", ""}, UnreadableCase{"NoXml", "this is no XML"},
        UnreadableCase{"CutOff", "<BrenkProductManagerData><SelectedType>magasep</SelectedType>"},
        UnreadableCase{"NoFamily",
                       "<BrenkProductManagerData><SelectedType>magasep</SelectedType>"
                       "<SelectedProduct>P30</SelectedProduct></BrenkProductManagerData>"},
        UnreadableCase{"NotUtf8",
                       "<BrenkProductManagerData><SelectedType>magasep</SelectedType>"
                       "<SelectedFamily>F\xff</SelectedFamily>"
                       "<SelectedProduct>P30</SelectedProduct></BrenkProductManagerData>"},
        UnreadableCase{"AFolder", "", true}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(SelectionFileTest, AFailedSaveLeavesThePreviousFileAsItWas) {
    controller->SelectCategory(0);
    WriteRecord({"tetorendszer", "HF", "HF1"});
    const std::string previous = FileBytes();
    // The new file cannot be flushed to disk, as on a disk that fails.
    valkor::SetSyncFunction(+[](int) {
        errno = EIO;
        return -1;
    });
    const std::string errors = controller->ErrorText();
    const std::string saved = Save();
    // Put back before the assertions, since the replacement lives outside the fixture and would
    // otherwise make later saves in this process fail too.
    valkor::SetSyncFunction(nullptr);

    EXPECT_EQ(saved, "T: magasep F: FB P: P30\n");
    EXPECT_EQ(FileBytes(), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()),
              1)
        << "the new file is gone";
    // Cuts off the text that was there before the save, so that the checks below concern only what
    // it appended.
    const std::string added = controller->ErrorText().substr(errors.size());
    EXPECT_TRUE(added.starts_with("Could not remember the selection: ")) << added;
    EXPECT_NE(added.find(File().string()), std::string::npos) << added;
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
}

TEST_F(SelectionFileTest, AFolderThatIsAFileIsReportedOnceAndTheRunGoesOn) {
    // A plain file under the folder's name keeps the folder from being created, so the save has
    // nowhere to put its document.
    WriteTextFile(Folder(), "not a folder");
    controller->SelectCategory(0);
    const std::string errors = controller->ErrorText();

    EXPECT_EQ(Save(), "T: magasep F: FB P: P30\n");
    const std::string added = controller->ErrorText().substr(errors.size());
    EXPECT_TRUE(added.starts_with("Could not remember the selection: ")) << added;
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
    // The obstacle must survive: the save may not delete or overwrite it to make room.
    EXPECT_EQ(ReadWholeFile(Folder()), "not a folder");
    EXPECT_EQ(Selection(), (std::vector<std::wstring>{L"magasep", L"FB", L"P30"}));
}

// A save cut short between two steps of the file's replacement, as a crash would end it.
struct SaveCrashCase {
    const char* name;
    valkor::ReplacementStep step;
    // Decides which of the two whole documents the test expects after the interruption.
    bool replaced;  // the new file is in place
};

void PrintTo(const SaveCrashCase& value, std::ostream* out) {
    *out << value.name;
}

class SelectionSaveCrashTest : public SelectionFileTest,
                               public ::testing::WithParamInterface<SaveCrashCase> {};

TEST_P(SelectionSaveCrashTest, LeavesTheOldFileOrTheNewOneWholeAndTheNextSaveCleansUp) {
    WriteRecord({"tetorendszer", "HF", "HF1"});
    const std::string previous = FileBytes();
    // The interrupted save must write something other than the file's present content, or old and
    // new could not be told apart.
    controller->SelectCategory(0);
    const std::string saved =
        "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n\t<SelectedType>magasep</"
        "SelectedType>\n\t<SelectedFamily>FB</SelectedFamily>\n\t<SelectedProduct>P30</"
        "SelectedProduct>\n</BrenkProductManagerData>\n";
    // Fatal if the save does not end at the requested step, because the checks that follow would
    // then prove nothing about it.
    ASSERT_TRUE(CrashesAt(GetParam().step, valkor::SetReplacementStepHook, [&] { Save(); }));
    EXPECT_EQ(FileBytes(), GetParam().replaced ? saved : previous);

    // A third selection, different from both earlier documents, so that finding HF1 together with
    // a single directory entry shows that this save went through and removed what the interrupted
    // one had left.
    controller->SelectCategory(2);
    Save();
    EXPECT_NE(FileBytes().find("<SelectedProduct>HF1</SelectedProduct>"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1)
        << "the leftover is gone";
}

// The rename is the turning point: up to and including the flush the old document is still in
// place, and after the rename the new one is.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionSaveCrashTest,
    ::testing::Values(SaveCrashCase{"Written", valkor::ReplacementStep::Written, false},
                      SaveCrashCase{"Flushed", valkor::ReplacementStep::Flushed, false},
                      SaveCrashCase{"Renamed", valkor::ReplacementStep::Renamed, true}),
    [](const ::testing::TestParamInfo<SaveCrashCase>& info) { return info.param.name; });

TEST_F(SelectionFileTest, HostFailuresAreSilent) {
    controller->SelectCategory(0);
    // Without the special location there is no path to write to: the console line still appears,
    // but no folder is created.
    host.Log().FailNext(platform::HostOperation::GetSpecialLocation, platform::ErrGeneral);
    EXPECT_EQ(Save(), "T: magasep F: FB P: P30\n");
    EXPECT_FALSE(fs::exists(Folder()));

    // Puts a valid, different record in place, so that the unchanged selection below is due to the
    // host's refusal and not to an absent file.
    WriteRecord({"tetorendszer", "HF", "HF1"});
    // Armed again because FailNext covers a single call, which the save has used up.
    host.Log().FailNext(platform::HostOperation::GetSpecialLocation, platform::ErrGeneral);
    const std::string errors = controller->ErrorText();
    EXPECT_EQ(Restore(), "");
    EXPECT_EQ(Selection(), (std::vector<std::wstring>{L"magasep", L"FB", L"P30"}));
    // Unlike an unreadable file, an unknown location adds no line to the text.
    EXPECT_EQ(controller->ErrorText(), errors);
}

}  // namespace
}  // namespace bpm::testing
