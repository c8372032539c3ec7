#pragma once

#include <QImage>
#include <filesystem>
#include <string>

#include "tools/manual/ManualContent.hpp"
#include "tools/manual/UiTexts.hpp"

namespace brenk::manual {

// The creation date every manual carries, so that the same inputs give the same bytes.
inline constexpr const char* kFixedCreationDate = "20250101000000";

// Typesets the manual on A4 pages into a PDF file: each page's blocks top to bottom, the
// dialog's figure from `screenshot`, a running head and page numbers. The same content, picture
// and faces give the same bytes. The file is written beside `path` and renamed over it only when
// complete. Throws std::runtime_error when a page's content does not fit on it (naming the page
// and by how much), when the screenshot is not of the dialog's size, or when the file cannot
// be written.
void WriteManual(const ManualContent& content, const UiTexts& ui, const QImage& screenshot,
                 const std::string& creator, const std::filesystem::path& path);

// Replaces the one creation date of a PDF written by Qt with kFixedCreationDate, keeping its
// length so that the cross-reference offsets stay right. Throws std::runtime_error when the
// bytes hold no such date, or more than one.
std::string WithFixedCreationDate(std::string pdf);

}  // namespace brenk::manual
