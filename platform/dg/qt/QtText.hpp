#pragma once

// Internal to bpm_dg: text conversions between the host's strings and Qt's.

#include <QString>
#include <string>

#include "platform/host/UniString.hpp"

namespace DG::detail {

inline QString ToQString(const GS::UniString& text) {
    return QString::fromStdU16String(text.Units());
}

inline GS::UniString ToUniString(const QString& text) {
    return GS::UniString(text.toStdU16String());
}

inline QString Utf8ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace DG::detail
