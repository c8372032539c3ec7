#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dg/Item.hpp"
#include "platform/dg/ItemObserver.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "platform/resources/DialogResource.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "tests/platform/TestPictures.hpp"

namespace bpm::testing {

// A module with one dialog that holds items of every kind, and the pictures and icons it names.
namespace test_dialog {

inline constexpr short Number = 9100;
inline constexpr std::int32_t BannerPicture = 9001;  // red, 100 x 60
inline constexpr std::int32_t ButtonIcon = 9002;     // blue, 40 x 30
inline constexpr std::int32_t RowIcon = 9003;        // green, 30 x 20
inline constexpr std::int32_t TileIcon = 9004;       // orange, 40 x 30
inline constexpr std::int32_t BrokenIcon = 9005;     // bytes that are no picture

inline constexpr QColor Red{200, 30, 30};
inline constexpr QColor Blue{30, 60, 200};
inline constexpr QColor Green{30, 160, 60};
inline constexpr QColor Orange{230, 140, 20};

// Item numbers.
inline constexpr short CreateButton = 1;
inline constexpr short CancelButton = 2;
inline constexpr short Frame = 3;
inline constexpr short Banner = 4;
inline constexpr short CategoryButton = 5;
inline constexpr short VectorRadio = 6;
inline constexpr short BitmapRadio = 7;
inline constexpr short LoneRadio = 8;
inline constexpr short Label = 9;
inline constexpr short FilterPopUp = 10;
inline constexpr short RowList = 11;
inline constexpr short TileList = 12;
inline constexpr short Line = 13;

platform::resources::DialogResource Resource();

}  // namespace test_dialog

// Writes every event it gets as "<event> <item number>" ("change 10", "click 5", "button 5"),
// and runs `then` after each.
class RecordingObserver : public DG::ButtonItemObserver {
public:
    short SpecChanged(const DG::ItemChangeEvent& event) override;
    short SpecClicked(const DG::ItemClickEvent& event) override;
    void ButtonClicked(const DG::ButtonClickEvent& event) override;

    std::vector<std::string> events;
    std::vector<const DG::Item*> sources;
    std::function<void()> then;

private:
    void Record(const char* what, const DG::ItemEvent& event);
};

// Registers the test module for each test.
class DialogTest : public ::testing::Test {
protected:
    DialogTest();

    platform::resources::ModuleId Module() const { return module->Id(); }
    std::unique_ptr<DG::ModalDialog> NewDialog() const {
        return std::make_unique<DG::ModalDialog>(Module(), test_dialog::Number);
    }

private:
    std::vector<std::byte> image;
    std::unique_ptr<platform::resources::ScopedModule> module;
};

}  // namespace bpm::testing
