/*
 * Answers the add-on's ShellExecuteW calls on a host without a Windows shell. A call turns its
 * wide texts into UTF-8, records the request, then picks a result code; Qt is asked to open the
 * target only in desktop mode. The order of the checks decides which code a request with several
 * faults gets.
 */
#include "platform/shell/ShellExecute.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host/UniString.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "platform/shell/ShellState.hpp"

namespace {

// Callers test for a value above 32, so success must stay above that and the failure codes at or
// below it.
constexpr std::intptr_t Success = 42;
constexpr std::intptr_t FileNotFound = 2;
constexpr std::intptr_t BadFormat = 11;
constexpr std::intptr_t NoAssociation = 31;

// The number travels as a pointer value that points at nothing; ResultCode turns it back.
HINSTANCE Result(std::intptr_t code) {
    return reinterpret_cast<HINSTANCE>(code);
}

// Null becomes an empty text, while nothing means the text could not be converted. Callers that
// treat null and empty differently must test the pointer themselves.
std::optional<std::string> ToUtf8(const wchar_t* text) {
    if (text == nullptr) {
        return std::string();
    }
    try {
        return GS::UniString(std::wstring(text)).ToUtf8();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool IsOpen(const std::string& verb) {
    return QString::fromStdString(verb).compare(QStringLiteral("open"), Qt::CaseInsensitive) == 0;
}

// "https:", "mailto:"; a drive letter ("C:") is no scheme.
bool HasScheme(const QString& target) {
    const qsizetype colon = target.indexOf(u':');
    // A missing colon gives -1 and a drive letter gives 1, so both stop here. It also keeps
    // front() from being called on an empty text.
    if (colon < 2 || !target.front().isLetter()) {
        return false;
    }
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = target[i];
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')) {
            return false;
        }
    }
    return true;
}

bool OpenOnDesktop(const std::string& target) {
    // The cast gives null both when there is no application object and when it is a console-only
    // one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        std::cerr << "ShellExecuteW: no desktop session to open " << target << std::endl;
        return false;
    }
    const QString text = QString::fromStdString(target);
    return QDesktopServices::openUrl(HasScheme(text) ? QUrl(text) : QUrl::fromLocalFile(text));
}

}  // namespace

HWND GetActiveWindow() {
    return nullptr;
}

HINSTANCE ShellExecuteW(HWND /*parent*/, const wchar_t* verb, const wchar_t* file,
                        const wchar_t* /*parameters*/, const wchar_t* /*directory*/,
                        int /*showCommand*/) {
    std::optional<std::string> verbText = ToUtf8(verb);
    const std::optional<std::string> target = ToUtf8(file);
    if (!verbText || !target) {
        std::cerr << "ShellExecuteW: the " << (verbText ? "target" : "verb")
                  << " is not UTF-16 text; nothing is opened" << std::endl;
        return Result(BadFormat);
    }
    // ToUtf8 made a null verb empty, so the pointer is tested. An empty verb that is not null
    // stays empty and ends in NoAssociation.
    if (verb == nullptr) {
        verbText = "open";
    }
    // Recorded before the target and verb are judged, so empty targets and verbs other than "open"
    // show up in Requests too.
    platform::shell::Record({*verbText, *target});
    if (target->empty()) {
        return Result(FileNotFound);
    }
    if (!IsOpen(*verbText)) {
        return Result(NoAssociation);
    }
    // Outside desktop mode the first test fails, so an "open" counts as a success although nothing
    // was opened.
    if (platform::shell::DesktopMode() && !OpenOnDesktop(*target)) {
        return Result(NoAssociation);
    }
    return Result(Success);
}
