#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/resource_compiler/Diagnostics.hpp"
#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::rc {

// Reads one resource source, as the C preprocessor leaves it, into `resources`; every syntax
// fault goes to `diagnostics` with the line it is on, and the line is skipped. Line markers of
// the preprocessor ('# 12 "Texts.bpmres"') give the author's file and line; without them the
// lines are counted in `fileName`. Relative image file names are taken from `imageFolder`.
//
// The syntax, one statement a line:
//   strings NUMBER                 opens a list of texts, closed by 'end'
//     item NUMBER "text"
//   end
//   identifier NUMBER developer NUMBER local NUMBER
//   picture NUMBER "file_WxH.png"
//   icon NUMBER "file_WxH.png"
//   dialog NUMBER title "text" at X Y size W H      opens a dialog, closed by 'end'
//     item NUMBER KIND at X Y size W H [text "..."] [image NUMBER] [group NUMBER]
//                                      [style NUMBER] [values NUMBER...]
//   end
void ParseResourceSource(std::string_view text, const std::string& fileName,
                         const std::filesystem::path& imageFolder, ResourceSet& resources,
                         Diagnostics& diagnostics);

}  // namespace brenk::rc
