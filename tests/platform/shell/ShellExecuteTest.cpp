#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/shell/ShellExecute.hpp"
#include "platform/shell/ShellRequests.hpp"

namespace bpm::testing {

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    // Qt calls this slot by the name given to setUrlHandler, so renaming it compiles but breaks
    // the handlers at run time.
    void Open(const QUrl& url) { opened.push_back(url); }
};

namespace {

namespace shell = platform::shell;
using Requests = std::vector<shell::Request>;

// Returns the result as a number, so tests can compare it with 32 or with an exact error code.
std::intptr_t Open(const std::wstring& target, const wchar_t* verb = L"open") {
    return shell::ResultCode(
        ShellExecuteW(GetActiveWindow(), verb, target.c_str(), nullptr, nullptr, SW_SHOWDEFAULT));
}

class ShellExecuteTest : public ::testing::Test {
protected:
    ShellExecuteTest() { shell::ClearRequests(); }
    // Desktop mode is switched off even after a failed assertion, so the next test starts in
    // record mode.
    ~ShellExecuteTest() override {
        shell::SetDesktopMode(false);
        shell::ClearRequests();
    }
};

// Before any test makes the application.
TEST_F(ShellExecuteTest, DesktopModeWithoutAGuiApplicationFailsAndStillRecords) {
    // The application made by DesktopTest lasts until the process ends. In a shuffled or repeated
    // run it may exist already, and this case can then no longer be tested.
    if (QCoreApplication::instance() != nullptr) {
        GTEST_SKIP() << "another test of this process made the application";
    }
    shell::SetDesktopMode(true);
    EXPECT_EQ(Open(L"https://brenk.hu/"), 31);
    EXPECT_EQ(shell::Requests(), (Requests{{"open", "https://brenk.hu/"}}));
}

TEST_F(ShellExecuteTest, EveryRequestIsRecordedAsUtf8) {
    // Wide texts hold UTF-16 code units: "ő" as one, the emoji as a surrogate pair.
    const std::wstring page = L"https://brenk.hu/term\u00e9k?n\u0151=1&\xD83C\xDFE0";
    EXPECT_GT(Open(page), 32);
    // A null verb is recorded as "open", the default action.
    EXPECT_GT(shell::ResultCode(ShellExecuteW(nullptr, nullptr, L"/opt/k\u00e9zik\u00f6nyv.pdf",
                                              nullptr, nullptr, SW_SHOWDEFAULT)),
              32);
    // A refused verb and an empty target fail with different codes, 31 and 2, yet both requests
    // are recorded.
    EXPECT_EQ(Open(L"/opt/k\u00e9zik\u00f6nyv.pdf", L"print"), 31);
    EXPECT_EQ(Open(L""), 2);
    EXPECT_EQ(shell::Requests(),
              (Requests{{"open", "https://brenk.hu/termék?nő=1&\xF0\x9F\x8F\xA0"},
                        {"open", "/opt/kézikönyv.pdf"},
                        {"print", "/opt/kézikönyv.pdf"},
                        {"open", ""}}));
    shell::ClearRequests();
    EXPECT_TRUE(shell::Requests().empty());
}

TEST_F(ShellExecuteTest, TextThatIsNotUtf16IsRefusedAndNotRecorded) {
    // A high surrogate with nothing after it, a low one with nothing before it, and a value above
    // FFFF in a single element. The last needs a wchar_t wider than 16 bits.
    for (const std::wstring& bad :
         {std::wstring(L"https://a/") + wchar_t(0xD800), std::wstring(1, wchar_t(0xDC00)) + L"x",
          std::wstring(L"x") + wchar_t(0x1F3E0)}) {
        EXPECT_EQ(Open(bad), 11);
    }
    // The verb is checked like the target: a good address does not save a request whose verb is
    // malformed.
    EXPECT_EQ(shell::ResultCode(ShellExecuteW(nullptr, std::wstring(1, wchar_t(0xD800)).c_str(),
                                              L"https://a/", nullptr, nullptr, SW_SHOWDEFAULT)),
              11);
    EXPECT_TRUE(shell::Requests().empty());
}

class DesktopTest : public ShellExecuteTest {
protected:
    DesktopTest() {
        // Qt keeps using argc and argv for as long as the application lives, so they are static
        // like the application itself. It is made once and shared by the later tests.
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        for (const char* scheme : {"https", "file"}) {
            QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
        }
    }
    ~DesktopTest() override {
        // The destructor body runs before members are destroyed, so no handler is left pointing at
        // a dead catcher.
        for (const char* scheme : {"https", "file"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    UrlCatcher catcher;
};

TEST_F(DesktopTest, RecordModeOpensNothing) {
    EXPECT_FALSE(shell::DesktopMode());
    EXPECT_GT(Open(L"https://brenk.hu/"), 32);
    EXPECT_GT(Open(L"/opt/Brenk/Brenk_Dezovared_Vevirovoro.pdf"), 32);
    EXPECT_TRUE(catcher.opened.empty());
    EXPECT_EQ(shell::Requests().size(), 2U);
}

TEST_F(DesktopTest, DesktopModeOpensAddressesAsTheyAreAndPathsAsFiles) {
    shell::SetDesktopMode(true);
    EXPECT_TRUE(shell::DesktopMode());
    EXPECT_GT(Open(L"https://brenk.hu/term\u00e9k"), 32);
    EXPECT_GT(Open(L"/opt/Brenk/K\u00e9zik\u00f6nyv 2014.pdf"), 32);
    // Fails with 31 and opens nothing, yet is recorded: hence two opened addresses but three
    // requests.
    EXPECT_EQ(Open(L"/opt/Brenk/K\u00e9zik\u00f6nyv 2014.pdf", L"edit"), 31);
    ASSERT_EQ(catcher.opened.size(), 2U);
    EXPECT_EQ(catcher.opened[0], QUrl(QString::fromUtf8("https://brenk.hu/termék")));
    EXPECT_EQ(catcher.opened[1],
              QUrl::fromLocalFile(QString::fromUtf8("/opt/Brenk/Kézikönyv 2014.pdf")));
    EXPECT_EQ(shell::Requests().size(), 3U);
}

// A drive letter and its colon look like a one-letter scheme; such a path is still a file.
TEST_F(DesktopTest, DesktopModeOpensPathsWithADriveLetterAsFilesAndSchemesAsAddresses) {
    // Handlers for "c" and "d" catch a path that is wrongly taken for an address, so the
    // comparison shows the mistake. "ab" is the shortest scheme that is not a drive letter.
    const std::vector<const char*> schemes = {"c", "d", "mailto", "ab"};
    for (const char* scheme : schemes) {
        QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    }
    shell::SetDesktopMode(true);
    struct Case {
        std::wstring target;
        QUrl opened;
    };
    const std::vector<Case> cases = {
        {L"C:/Brenk/K\u00e9zik\u00f6nyv.pdf",
         QUrl::fromLocalFile(QString::fromUtf8("C:/Brenk/Kézikönyv.pdf"))},
        {L"c:/brenk/a.pdf", QUrl::fromLocalFile(QStringLiteral("c:/brenk/a.pdf"))},
        {L"D:\\Brenk\\a.pdf", QUrl::fromLocalFile(QStringLiteral("D:\\Brenk\\a.pdf"))},
        {L"C:", QUrl::fromLocalFile(QStringLiteral("C:"))},
        {L"mailto:info@brenk.hu", QUrl(QStringLiteral("mailto:info@brenk.hu"))},
        {L"ab:c", QUrl(QStringLiteral("ab:c"))},
    };
    for (const Case& each : cases) {
        // Emptied for each case, so the comparison also proves that exactly one address was
        // opened.
        catcher.opened.clear();
        EXPECT_GT(Open(each.target), 32);
        EXPECT_EQ(catcher.opened, std::vector<QUrl>{each.opened})
            << QString::fromStdWString(each.target).toStdString();
    }
    // The checks above do not end the test when they fail, so this is reached and the extra
    // handlers go before the catcher does.
    for (const char* scheme : schemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

}  // namespace
}  // namespace bpm::testing

#include "ShellExecuteTest.moc"
