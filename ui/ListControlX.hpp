#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dg/Types.hpp"
#include "platform/host/UniString.hpp"
#include "ui/ControlX.hpp"
#include "ui/ItemContent.hpp"

namespace valkor::ac::dgx {

// Payloads whose entries show a caption besides their text (see ItemContent.hpp).
template <class T>
concept HasItemCaption = requires(const T& payload) {
    GetItemCaption(payload);
};

// A pop-up or list view whose entries carry payloads (shared pointers to model objects): entry
// i (from 1) carries payload i - 1. Each entry shows GetItemText and GetItemIcon of its payload,
// and GetItemCaption where the payload has one; with fitIcons (pop-ups) the icons are shrunk to
// the item's size. A user's pick hands the chosen payload to the selection callback.
//
// A fill holds at most DG::MaxListEntries entries; the payloads past it are left out, and the
// fill's end (the next Clear, or the control's end) writes one "LIST FULL: " line with their
// number to standard error.
template <class Derived, class T, class DGItem, int fitIcons>
class ListControlX : public ControlX<Derived, DGItem> {
public:
    using ControlX<Derived, DGItem>::ControlX;
    ~ListControlX() override { ReportLeftOut(); }

    // Removes every entry and payload.
    virtual void Clear() {
        ReportLeftOut();
        this->GetItem().DeleteItem(DG::AllItems);
        payloads.clear();
        OnCleared();
    }

    // Appends an entry for the payload; one with neither text nor icon is skipped, payload and
    // all, so that entries and payloads stay aligned, and so is one past the entry limit.
    virtual void AddItem(const T& payload) {
        // A reference where the model holds the text, a temporary kept alive where it is made.
        const std::wstring& text = GetItemText(payload);
        std::optional<glm::dvec2> size;
        if constexpr (fitIcons != 0) {
            size = glm::dvec2(this->GetItem().GetWidth(), this->GetItem().GetHeight());
        }
        const std::shared_ptr<IIconOwner> icon = GetItemIcon(payload, this->GetIconCache(), size);
        if (text.empty() && !icon) {
            return;
        }
        DGItem& item = this->GetItem();
        if (item.GetItemCount() >= DG::MaxListEntries) {
            ++leftOut;
            return;
        }
        item.AppendItem();
        item.SetItemText(DG::LastItem, GS::UniString(text));
        if (icon) {
            item.SetItemIcon(DG::LastItem, icon->GetIcon());
        }
        if constexpr (HasItemCaption<T>) {
            item.SetItemCaption(DG::LastItem, GS::UniString(GetItemCaption(payload)));
        }
        payloads.push_back(payload);
        OnItemAdded(static_cast<short>(payloads.size()));
    }

    // The payload of the selected entry; empty when none is selected.
    T GetSelected() const {
        const short selected = this->GetItem().GetSelectedItem();
        if (selected < 1 || static_cast<std::size_t>(selected) > payloads.size()) {
            return T();
        }
        return payloads[static_cast<std::size_t>(selected) - 1];
    }

    const std::vector<T>& GetPayloads() const { return payloads; }

    // Called with the chosen payload (empty when none is selected) on every pick by the user;
    // an empty callback is not called.
    void SetSelectionCallback(std::function<void(const T&)> callback) {
        selectionCallback = std::move(callback);
    }

protected:
    // For controls that keep more per entry: after Clear, and after the entry `entry` (from 1)
    // was added.
    virtual void OnCleared() {}
    virtual void OnItemAdded(short /*entry*/) {}

    void OnChanged() override {
        if (selectionCallback) {
            selectionCallback(GetSelected());
        }
    }

private:
    void ReportLeftOut() {
        if (leftOut > 0) {
            std::cerr << "LIST FULL: item " << this->GetItem().GetId() << " holds at most "
                      << DG::MaxListEntries << " entries; " << leftOut << " more were left out"
                      << std::endl;
            leftOut = 0;
        }
    }

    std::vector<T> payloads;
    std::function<void(const T&)> selectionCallback;
    // Payloads of this fill refused for the entry limit.
    std::size_t leftOut = 0;
};

}  // namespace valkor::ac::dgx
