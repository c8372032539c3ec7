#pragma once

// Every resource number of the add-on, written once. The resource sources (*.bpmres) include
// this header through the C preprocessor and use the macros; code uses the C++ constants below
// them. Keep the macros plain decimal numbers: the resource compiler reads them as they are
// after preprocessing, it evaluates no arithmetic.

// String resources and their items.
#define BPM_RES_STR_PRODUCT_MANAGER_MENU 31666
#define BPM_RES_STR_MANUAL_MENU 31668
#define BPM_STR_MENU_NAME 1     // the menu's own text, the same in both menu resources
#define BPM_STR_MENU_COMMAND 2  // the command in that menu

#define BPM_RES_STR_ADDON_INFO 32000
#define BPM_STR_ADDON_NAME 1
#define BPM_STR_ADDON_DESCRIPTION 2

// Item = usage index + 1, in usage order.
#define BPM_RES_STR_USAGE_NAMES 25100
#define BPM_STR_USAGE_WALL 1
#define BPM_STR_USAGE_SLAB 2
#define BPM_STR_USAGE_ROOF 3
#define BPM_STR_USAGE_FILL 4
#define BPM_STR_USAGE_MESH 5
#define BPM_STR_USAGE_OBJECT 6
#define BPM_STR_USAGE_SKYLIGHT 7

#define BPM_RES_STR_SYMBOL_LABELS 25101
#define BPM_STR_SYMBOL_BITMAP 1
#define BPM_STR_SYMBOL_EMPTY 2

#define BPM_RES_IDENTIFIER 32500

// Pictures, and the icons of the category buttons (in button order) and of the usages (33017 +
// usage index). Pictures and icons share one numbering.
#define BPM_RES_PICTURE_BANNER 33001
#define BPM_RES_PICTURE_SIDE 33002
#define BPM_RES_ICON_CATEGORY_MAGASEPITES 33003
#define BPM_RES_ICON_CATEGORY_KEMENY 33004
#define BPM_RES_ICON_CATEGORY_TETO 33005
#define BPM_RES_ICON_CATEGORY_TERBURKOLAT 33006
#define BPM_RES_ICON_CATEGORY_KORNYEZET 33007
#define BPM_RES_ICON_CATEGORY_SPECIALIS 33008
#define BPM_RES_ICON_USAGE_WALL 33017
#define BPM_RES_ICON_USAGE_SLAB 33018
#define BPM_RES_ICON_USAGE_ROOF 33019
#define BPM_RES_ICON_USAGE_FILL 33020
#define BPM_RES_ICON_USAGE_MESH 33021
#define BPM_RES_ICON_USAGE_OBJECT 33022
#define BPM_RES_ICON_USAGE_SKYLIGHT 33023

// The product-manager dialog and its items, numbered in the order the dialog stacks them.
#define BPM_RES_DIALOG_MAIN 31000
#define BPM_DLG_MAIN_CREATE 1
#define BPM_DLG_MAIN_CANCEL 2
#define BPM_DLG_MAIN_FRAME 3
#define BPM_DLG_MAIN_BANNER 4
#define BPM_DLG_MAIN_SIDE_PICTURE 5
#define BPM_DLG_MAIN_CATEGORY_MAGASEPITES 6
#define BPM_DLG_MAIN_CATEGORY_KEMENY 7
#define BPM_DLG_MAIN_CATEGORY_TETO 8
#define BPM_DLG_MAIN_CATEGORY_TERBURKOLAT 9
#define BPM_DLG_MAIN_CATEGORY_KORNYEZET 10
#define BPM_DLG_MAIN_CATEGORY_SPECIALIS 11
#define BPM_DLG_MAIN_FAMILY 12
#define BPM_DLG_MAIN_PRODUCT 13
#define BPM_DLG_MAIN_LAYOUT_LABEL 14
#define BPM_DLG_MAIN_LAYOUT 15
#define BPM_DLG_MAIN_COLOR_LABEL 16
#define BPM_DLG_MAIN_COLOR 17
#define BPM_DLG_MAIN_VARIATION 18
#define BPM_DLG_MAIN_USAGE_LABEL 19
#define BPM_DLG_MAIN_USAGE 20
#define BPM_DLG_MAIN_VECTOR_SYMBOL 21
#define BPM_DLG_MAIN_SECOND_SYMBOL 22
#define BPM_DLG_MAIN_BOTTOM_LINE 23
#define BPM_DLG_MAIN_INFORMATION 24

#ifndef BPM_RESOURCE_COMPILER

#include <cstdint>

namespace brenk::resources {

// Resource numbers that the host takes as 16-bit values.
using ResourceNumber = std::int16_t;
// Picture and icon numbers lie above 32767, so they do not fit a signed 16-bit value: pass them
// on as 32 bits, as the resource module numbers them.
using ImageNumber = std::int32_t;
// Items of a string resource and of a dialog, from 1.
using ItemNumber = std::int16_t;

inline constexpr ResourceNumber ProductManagerMenuStrings = BPM_RES_STR_PRODUCT_MANAGER_MENU;
inline constexpr ResourceNumber ManualMenuStrings = BPM_RES_STR_MANUAL_MENU;
inline constexpr ItemNumber MenuNameItem = BPM_STR_MENU_NAME;
inline constexpr ItemNumber MenuCommandItem = BPM_STR_MENU_COMMAND;

inline constexpr ResourceNumber AddOnInfoStrings = BPM_RES_STR_ADDON_INFO;
inline constexpr ItemNumber AddOnNameItem = BPM_STR_ADDON_NAME;
inline constexpr ItemNumber AddOnDescriptionItem = BPM_STR_ADDON_DESCRIPTION;

inline constexpr ResourceNumber UsageNameStrings = BPM_RES_STR_USAGE_NAMES;
inline constexpr int UsageCount = 7;
// The item of string resource UsageNameStrings that names the usage of `usageIndex` (0..6).
constexpr ItemNumber UsageNameItem(int usageIndex) {
    return static_cast<ItemNumber>(BPM_STR_USAGE_WALL + usageIndex);
}

inline constexpr ResourceNumber SymbolLabelStrings = BPM_RES_STR_SYMBOL_LABELS;
inline constexpr ItemNumber BitmapSymbolLabelItem = BPM_STR_SYMBOL_BITMAP;
inline constexpr ItemNumber EmptySymbolLabelItem = BPM_STR_SYMBOL_EMPTY;

inline constexpr ResourceNumber AddOnIdentifier = BPM_RES_IDENTIFIER;

inline constexpr ImageNumber BannerPicture = BPM_RES_PICTURE_BANNER;
inline constexpr ImageNumber SidePicture = BPM_RES_PICTURE_SIDE;

inline constexpr int CategoryCount = 6;
inline constexpr ImageNumber FirstCategoryIcon = BPM_RES_ICON_CATEGORY_MAGASEPITES;
// The icon of the category button of `categoryIndex` (0..5).
constexpr ImageNumber CategoryIcon(int categoryIndex) {
    return FirstCategoryIcon + categoryIndex;
}

inline constexpr ImageNumber FirstUsageIcon = BPM_RES_ICON_USAGE_WALL;
// The icon of the usage of `usageIndex` (0..6, the usage's GetIndex).
constexpr ImageNumber UsageIcon(int usageIndex) {
    return FirstUsageIcon + usageIndex;
}

inline constexpr ResourceNumber MainDialog = BPM_RES_DIALOG_MAIN;

// Item numbers of MainDialog.
namespace main_dialog {
inline constexpr ItemNumber CreateButton = BPM_DLG_MAIN_CREATE;
inline constexpr ItemNumber CancelButton = BPM_DLG_MAIN_CANCEL;
inline constexpr ItemNumber Frame = BPM_DLG_MAIN_FRAME;
inline constexpr ItemNumber Banner = BPM_DLG_MAIN_BANNER;
inline constexpr ItemNumber SidePicture = BPM_DLG_MAIN_SIDE_PICTURE;
inline constexpr ItemNumber FirstCategoryButton = BPM_DLG_MAIN_CATEGORY_MAGASEPITES;
inline constexpr ItemNumber FamilyPopUp = BPM_DLG_MAIN_FAMILY;
inline constexpr ItemNumber ProductList = BPM_DLG_MAIN_PRODUCT;
inline constexpr ItemNumber LayoutLabel = BPM_DLG_MAIN_LAYOUT_LABEL;
inline constexpr ItemNumber LayoutPopUp = BPM_DLG_MAIN_LAYOUT;
inline constexpr ItemNumber ColorLabel = BPM_DLG_MAIN_COLOR_LABEL;
inline constexpr ItemNumber ColorPopUp = BPM_DLG_MAIN_COLOR;
inline constexpr ItemNumber VariationList = BPM_DLG_MAIN_VARIATION;
inline constexpr ItemNumber UsageLabel = BPM_DLG_MAIN_USAGE_LABEL;
inline constexpr ItemNumber UsagePopUp = BPM_DLG_MAIN_USAGE;
inline constexpr ItemNumber VectorSymbolRadio = BPM_DLG_MAIN_VECTOR_SYMBOL;
inline constexpr ItemNumber SecondSymbolRadio = BPM_DLG_MAIN_SECOND_SYMBOL;
inline constexpr ItemNumber BottomLine = BPM_DLG_MAIN_BOTTOM_LINE;
inline constexpr ItemNumber InformationButton = BPM_DLG_MAIN_INFORMATION;
inline constexpr ItemNumber ItemCount = BPM_DLG_MAIN_INFORMATION;

// The category button of `categoryIndex` (0..5); a button's index is its number minus
// FirstCategoryButton.
constexpr ItemNumber CategoryButton(int categoryIndex) {
    return static_cast<ItemNumber>(FirstCategoryButton + categoryIndex);
}
}  // namespace main_dialog

// The ranges above are read by offset: their members must stay consecutive.
static_assert(BPM_RES_ICON_CATEGORY_SPECIALIS == FirstCategoryIcon + CategoryCount - 1);
static_assert(BPM_RES_ICON_CATEGORY_KEMENY == FirstCategoryIcon + 1 &&
              BPM_RES_ICON_CATEGORY_TETO == FirstCategoryIcon + 2 &&
              BPM_RES_ICON_CATEGORY_TERBURKOLAT == FirstCategoryIcon + 3 &&
              BPM_RES_ICON_CATEGORY_KORNYEZET == FirstCategoryIcon + 4);
static_assert(BPM_RES_ICON_USAGE_SLAB == UsageIcon(1) && BPM_RES_ICON_USAGE_ROOF == UsageIcon(2) &&
              BPM_RES_ICON_USAGE_FILL == UsageIcon(3) && BPM_RES_ICON_USAGE_MESH == UsageIcon(4) &&
              BPM_RES_ICON_USAGE_OBJECT == UsageIcon(5) &&
              BPM_RES_ICON_USAGE_SKYLIGHT == UsageIcon(UsageCount - 1));
static_assert(BPM_STR_USAGE_SLAB == UsageNameItem(1) && BPM_STR_USAGE_ROOF == UsageNameItem(2) &&
              BPM_STR_USAGE_FILL == UsageNameItem(3) && BPM_STR_USAGE_MESH == UsageNameItem(4) &&
              BPM_STR_USAGE_OBJECT == UsageNameItem(5) &&
              BPM_STR_USAGE_SKYLIGHT == UsageNameItem(UsageCount - 1));
static_assert(BPM_DLG_MAIN_CATEGORY_KEMENY == main_dialog::CategoryButton(1) &&
              BPM_DLG_MAIN_CATEGORY_TETO == main_dialog::CategoryButton(2) &&
              BPM_DLG_MAIN_CATEGORY_TERBURKOLAT == main_dialog::CategoryButton(3) &&
              BPM_DLG_MAIN_CATEGORY_KORNYEZET == main_dialog::CategoryButton(4) &&
              BPM_DLG_MAIN_CATEGORY_SPECIALIS == main_dialog::CategoryButton(CategoryCount - 1));

}  // namespace brenk::resources

#endif  // BPM_RESOURCE_COMPILER
