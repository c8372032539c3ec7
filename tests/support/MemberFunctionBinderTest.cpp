/*
 * Checks that Bind turns a member function into a callback that acts on the object it was called
 * on. Recorder logs each call as text, so one comparison proves the target, the arguments and the
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/MemberFunctionBinder.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

class Recorder : public MemberFunctionBinder<Recorder> {
public:
    void Refresh() { calls.push_back("Refresh"); }
    void SelectIndex(int index) { calls.push_back("SelectIndex " + std::to_string(index)); }
    void SelectItem(const std::shared_ptr<std::string>& item) {
        // The use count is part of the log so that a copy of the shared pointer made on the way
        // would show as 2.
        calls.push_back("SelectItem " + *item + " " + std::to_string(item.use_count()));
    }
    void SelectFlagged(const std::shared_ptr<std::string>& item, bool flag) {
        calls.push_back("SelectFlagged " + *item + (flag ? " true" : " false"));
    }

    std::vector<std::string> calls;
};

TEST(MemberFunctionBinderTest, TheThreeFormsCallTheBoundObject) {
    Recorder recorder;
    const std::function<void()> refresh = recorder.Bind(&Recorder::Refresh);
    const std::function<void(int)> select = recorder.Bind(&Recorder::SelectIndex);
    const std::function<void(const std::shared_ptr<std::string>&)> item =
        recorder.Bind(&Recorder::SelectItem);
    // The flag is fixed when binding, so the callback takes the item alone and two callbacks can
    // differ just in that value.
    const std::function<void(const std::shared_ptr<std::string>&)> on =
        recorder.Bind(&Recorder::SelectFlagged, true);
    const std::function<void(const std::shared_ptr<std::string>&)> off =
        recorder.Bind(&Recorder::SelectFlagged, false);

    const auto value = std::make_shared<std::string>("v");
    refresh();
    select(3);
    item(value);
    on(value);
    off(value);

    // The reference argument is passed through, not copied (use count stays 1).
    const std::vector<std::string> expected = {"Refresh", "SelectIndex 3", "SelectItem v 1",
                                               "SelectFlagged v true", "SelectFlagged v false"};
    EXPECT_EQ(recorder.calls, expected);
    // Size 1 is that of an empty class: the binder keeps no data of its own.
    EXPECT_EQ(sizeof(MemberFunctionBinder<Recorder>), 1u);
}

TEST(MemberFunctionBinderTest, CallbacksFollowTheObjectTheyWereMadeFrom) {
    Recorder first;
    Recorder second;
    // The call lands in second itself and not in a copy, so a callback must not be used after its
    // object is gone.
    const std::function<void()> refresh = second.Bind(&Recorder::Refresh);
    refresh();
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
}

}  // namespace
}  // namespace bpm::testing
