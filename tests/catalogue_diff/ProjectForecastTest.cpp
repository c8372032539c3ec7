// What creates from a new catalogue would change in a project saved from the old one and edited
// by hand since.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "attribute_creation/VariationImport.hpp"
#include "catalogue_diff/DiffOutput.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"
#include "controller/CatalogueStartup.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "tests/catalogue_diff/DiffFixture.hpp"
#include "tests/common/TestFiles.hpp"
#include "tools/brenk_pm/ProjectForecast.hpp"

namespace {

using bpm::testing::CatalogueCopies;
using bpm::testing::kAttributes;
using bpm::testing::kProducts;

// Reads the file byte for byte in binary mode, so that two readings can be compared exactly; a
// file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The project after creates of the old catalogue's wall and paver, as the add-on makes them.
std::filesystem::path SaveOldProject(const CatalogueCopies& copies) {
    // The old catalogue is loaded from an explicit folder, before any host is in scope.
    brenk::CatalogueStartup old(copies.Old().string());
    platform::SimulatedArchiCAD host;
    {
        // The scope covers the imports alone. The save below is called on the host object itself
        // and works after the scope has ended.
        const platform::HostScope scope(host);
        std::ostringstream errors;
        for (const auto& variation : old.productDB.GetVariations()) {
            if (variation->id == L"BLK-30-1" || variation->id == L"PAV-6-1") {
                brenk::ImportVariationAttributes(*variation, old.attributes, errors);
            }
        }
        // An import that wrote an error would leave the project without some attribute, and the
        // forecasts below would then differ for the wrong reason.
        EXPECT_EQ(errors.str(), "");
    }
    const std::filesystem::path file = copies.Folder() / "project.json";
    host.SaveProject(file);
    return file;
}

// The architect's own changes: another density for the plaster, and a material of the office's.
void EditByHand(const std::filesystem::path& file) {
    // ordered_json keeps the keys in the order of the file, so the rewritten project differs in
    // its edits and not in the order of its fields.
    nlohmann::ordered_json project = nlohmann::ordered_json::parse(FileBytes(file));
    // A reference into `project`: the changes made through it are what dump() writes at the end.
    auto& materials = project["attributes"]["buildingMaterials"];
    for (auto& material : materials) {
        if (material["name"] == "Plaster") {
            material["density"] = 1500.0;
        }
    }
    // A copy, not a reference, so the changes below leave the first material alone and push_back
    // cannot invalidate it.
    nlohmann::ordered_json own = materials.front();
    own["index"] = 4;
    own["name"] = "Own render";
    // The copy must not carry the identity of the material it was made from.
    own.erase("guid");
    materials.push_back(own);
    bpm::testing::WriteTextFile(file, project.dump(2));
}

// Sets three kinds of difference side by side: a value the new catalogue changed, a value the
// architect changed, and a material the new catalogue renamed. The office's own material is the
// fourth case, and it must not turn up at all.
TEST(ProjectForecastTest, TellsEachFieldACreateWouldOverwriteAgainstTheProjectsOwnRecord) {
    const CatalogueCopies copies;
    const std::filesystem::path project = SaveOldProject(copies);
    EditByHand(project);
    // The conductivity of Block 30: the project still holds 0.12, so the forecast reads 0.12 →
    // 0.11.
    copies.EditNew(kAttributes, "<ThermalConductivity>0.12<", "<ThermalConductivity>0.11<");
    copies.EditNew(kAttributes, "<BuildingMaterial Idx=\"3\" Name=\"Paver\">",
                   "<BuildingMaterial Idx=\"3\" Name=\"Clay paver\">");
    // The product's reference follows the rename, so the new catalogue stays consistent in itself.
    copies.EditNew(kProducts, "<buildingMaterial>Paver<", "<buildingMaterial>Clay paver<");
    // Taken after the edit by hand, so that the comparison at the end covers just what the
    // forecast does to the file.
    const std::string bytes = FileBytes(project);

    // Both catalogues are loaded after the edits above, which change the new copy on disk.
    const brenk::catalogue_diff::LoadedCatalogue before(copies.Old().string());
    const brenk::catalogue_diff::LoadedCatalogue after(copies.New().string());
    std::ostringstream notes;
    brenk::catalogue_diff::DiffReport report;
    // Just the project's part of the report is filled in. The differences between the catalogues
    // stay empty, which is why the summary says that they mean the same although the new copy was
    // edited.
    report.projectFile = "project.json";
    report.project = brenk::tools::ForecastProject(project.string(), before, after, notes);

    const std::string text = brenk::catalogue_diff::DiffText(report);
    // The density shows the project's own 1500.0 and not the 1600.0 of the old catalogue: the
    // comparison is with what the project holds now. "Own render" is absent, and "Clay paver" is
    // not announced as new.
    EXPECT_EQ(text, R"(Project project.json: what a create from the new catalogue would change
  buildingMaterial "Block 30" (index 1)
    thermalConductivity: 0.12 → 0.11
  buildingMaterial "Plaster" (index 2)
    density: 1500.0 → 1600.0
  buildingMaterial "Paver" (index 3): no longer in the new catalogue
Summary: the catalogues mean the same; the project: 2 attributes a create would change, 1 no longer in the catalogue
)");
    EXPECT_EQ(notes.str(), "");
    EXPECT_EQ(FileBytes(project), bytes) << "the project file was written";

    const nlohmann::ordered_json document = brenk::catalogue_diff::DiffJson(report);
    // Dumped to one string, so that the order of the keys and the form of the numbers are checked
    // too. A material that is gone appears as a change of its name to null.
    EXPECT_EQ(
        document["project"].dump(),
        R"([{"kind":"buildingMaterial","name":"Block 30","index":1,"fields":[{"field":"thermalConductivity","project":0.12,"new":0.11}]},)"
        R"({"kind":"buildingMaterial","name":"Plaster","index":2,"fields":[{"field":"density","project":1500.0,"new":1600.0}]},)"
        R"({"kind":"buildingMaterial","name":"Paver","index":3,"fields":[{"field":"name","project":"Paver","new":null}]}])");
}

// A reference the project holds by index reads as the name of what it points at, in the
// project before and after alike.
TEST(ProjectForecastTest, ReferencesReadByTheNamesOfTheProjectsAttributes) {
    const CatalogueCopies copies;
    const std::filesystem::path project = SaveOldProject(copies);
    // Two references of Block 30 change: the fill from index 1 to 2, the cut material from 1 to 0.
    // The search text runs on to the conductivity 0.12, the value that belongs to Block 30 in the
    // test above.
    copies.EditNew(kAttributes,
                   "<CutFill>1</CutFill>\n\t\t\t\t<CutFillPen>3</"
                   "CutFillPen>\n\t\t\t\t<CutFillBackgroundPen>19</"
                   "CutFillBackgroundPen>\n\t\t\t\t<CutMaterial>1</"
                   "CutMaterial>\n\t\t\t\t<ThermalConductivity>0.12",
                   "<CutFill>2</CutFill>\n\t\t\t\t<CutFillPen>3</"
                   "CutFillPen>\n\t\t\t\t<CutFillBackgroundPen>19</"
                   "CutFillBackgroundPen>\n\t\t\t\t<CutMaterial>0</"
                   "CutMaterial>\n\t\t\t\t<ThermalConductivity>0.12");

    const brenk::catalogue_diff::LoadedCatalogue before(copies.Old().string());
    const brenk::catalogue_diff::LoadedCatalogue after(copies.New().string());
    std::ostringstream notes;
    const auto changes = brenk::tools::ForecastProject(project.string(), before, after, notes);

    // ASSERT rather than EXPECT, since the lines below index into the list.
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].name, "Block 30");
    ASSERT_EQ(changes[0].fields.size(), 2U);
    EXPECT_EQ(changes[0].fields[0].field, "cutFill");
    EXPECT_EQ(changes[0].fields[0].before, "Cut brick");
    EXPECT_EQ(changes[0].fields[0].after, "Plan bond");
    EXPECT_EQ(changes[0].fields[1].field, "cutMaterial");
    EXPECT_EQ(changes[0].fields[1].before, "Brick face");
    // Index 0 points at no attribute, so it reads as null and not as a name.
    EXPECT_EQ(changes[0].fields[1].after, nullptr);
}

}  // namespace
