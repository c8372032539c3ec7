/*
 * Checks that state shared by the whole process stays right when several threads use it at once,
 * and that the current host belongs to each thread alone. Every test starts the same work on a
 * group of threads, waits for them and then compares results on the main thread. Workers make no
 * test assertions: they count mismatches in an atomic or leave data in a slot of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

constexpr int kThreads = 8;
constexpr int kRounds = 2000;

// Runs `work(thread)` on kThreads threads at once and waits for all of them.
template <class Work>
void OnManyThreads(Work work) {
    // Holds every thread back until all have been started; otherwise the first could finish before
    // the last began and nothing would overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // Capturing by reference is sound because all threads are joined before this function
        // returns. An exception that escapes the work would end the process.
        threads.emplace_back([&go, &work, thread] {
            while (!go) {
                std::this_thread::yield();
            }
            work(thread);
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST(ProcessStateTest, HandlesMayBeAllocatedAndDisposedOnSeveralThreadsAtOnce) {
    const std::size_t before = GS::LiveHandleCount();
    std::atomic<int> wrongBlocks{0};
    OnManyThreads([&](int thread) {
        std::vector<GS::Handle> mine;
        // Each block holds a number that identifies its owner: thread 3 in round 5 writes 3 * 2000
        // + 5 = 6005, and 6005 / 2000 gives back 3. A block handed to two threads would show
        // another owner's number.
        for (int round = 0; round < kRounds; ++round) {
            GS::Handle handle = GS::NewHandleClear(sizeof(int));
            *GS::HandleItems<int>(handle) = thread * kRounds + round;
            mine.push_back(handle);
            // Every third round disposes the oldest handle, so allocations and disposals mix
            // across threads. Each thread disposes 666 of its 2000 here and the remaining 1334
            // after checking them.
            if (round % 3 == 2) {
                GS::DisposeHandle(mine.front());
                mine.erase(mine.begin());
            }
        }
        for (GS::Handle handle : mine) {
            const int value = *GS::HandleItems<int>(handle);
            if (value / kRounds != thread || GS::HandleSize(handle) != sizeof(int)) {
                ++wrongBlocks;
            }
            GS::DisposeHandle(handle);
        }
    });
    EXPECT_EQ(wrongBlocks, 0);
    EXPECT_EQ(GS::LiveHandleCount(), before);
}

// A handle is the process's, whichever thread made it: another thread reads and disposes it, and
// one that was never handed out, or is disposed already, stays an error there too.
TEST(ProcessStateTest, AHandleMadeOnOneThreadIsCheckedAndDisposedOnAnother) {
    const std::size_t before = GS::LiveHandleCount();
    // Sized in advance, so that each thread appends only to its own inner vector and no lock is
    // needed.
    std::vector<std::vector<GS::Handle>> made(kThreads);
    OnManyThreads([&](int thread) {
        for (int round = 0; round < kRounds; ++round) {
            GS::Handle handle = GS::NewHandleClear(sizeof(int));
            *GS::HandleItems<int>(handle) = thread;
            made[thread].push_back(handle);
        }
    });
    // 8 threads with 2000 rounds each leave 16000 more live handles than before.
    EXPECT_EQ(GS::LiveHandleCount(), before + kThreads * kRounds);
    int wrongBlocks = 0;
    for (int thread = 0; thread < kThreads; ++thread) {
        for (GS::Handle handle : made[thread]) {
            wrongBlocks += *GS::HandleItems<int>(handle) != thread ? 1 : 0;
            GS::DisposeHandle(handle);
        }
    }
    EXPECT_EQ(wrongBlocks, 0);
    EXPECT_EQ(GS::LiveHandleCount(), before);
    // This handle was disposed in the loop above, so it has to be recognised as no longer live.
    EXPECT_THROW(GS::HandleData(made[0].front()), std::logic_error);
    int notABlock = 0;
    EXPECT_THROW(GS::DisposeHandle(reinterpret_cast<GS::Handle>(&notABlock)), std::logic_error);
}

TEST(ProcessStateTest, LiveCountsStayExactWhenSeveralThreadsMakeAndDropObjects) {
    const std::size_t locations = IO::Location::LiveCount();
    const std::size_t images = API_TextureImage::LiveCount();
    OnManyThreads([](int thread) {
        // All three objects die at the end of each round. A count updated without synchronisation
        // could lose a step here and end up off its starting value.
        for (int round = 0; round < kRounds; ++round) {
            const IO::Location location(std::filesystem::path("/t") / std::to_string(thread));
            const IO::Location copy = location;
            const API_TextureImage image(GS::UniString("texture"));
        }
    });
    EXPECT_EQ(IO::Location::LiveCount(), locations);
    EXPECT_EQ(API_TextureImage::LiveCount(), images);
}

// Answers for the calling thread only: the lookup throws NoHostError when that thread has no host
// installed.
bool HasHost() {
    try {
        CurrentHost();
        return true;
    } catch (const NoHostError&) {
        return false;
    }
}

TEST(ProcessStateTest, EachThreadInstallsItsOwnHost) {
    SimulatedArchiCAD mainHost;
    const HostScope scope(mainHost);
    // Full size from the start, so the hosts never move and their addresses can be compared.
    std::vector<SimulatedArchiCAD> hosts(kThreads);
    std::atomic<int> mismatches{0};
    OnManyThreads([&](int thread) {
        if (HasHost()) {
            ++mismatches;  // saw the main thread's host
        }
        // Installed only after the check above, which needs the thread to be without a host of its
        // own.
        const HostScope own(hosts[static_cast<std::size_t>(thread)]);
        for (int round = 0; round < 100; ++round) {
            if (&CurrentHost() != &hosts[static_cast<std::size_t>(thread)]) {
                ++mismatches;
            }
            // Gives other threads a chance to install their hosts between two checks, which would
            // expose a shared slot.
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(mismatches, 0);
    // The workers' scopes have all ended by now, and the main thread's host has to be unaffected.
    EXPECT_EQ(&CurrentHost(), &mainHost);
}

}  // namespace
}  // namespace bpm::testing
