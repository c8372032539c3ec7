#pragma once

#include <utility>
#include <vector>

namespace valkor {

// Takes problem records beside the lines written about them, in the order of the lines. Optional
// wherever it is taken: without one, only the text learns of a problem.
template <class Problem>
class ProblemSink {
public:
    virtual void Report(Problem problem) = 0;

protected:
    ProblemSink() = default;
    ProblemSink(const ProblemSink&) = default;
    ProblemSink& operator=(const ProblemSink&) = default;
    ~ProblemSink() = default;
};

// A sink that keeps every record, in order.
template <class Problem>
class ProblemList final : public ProblemSink<Problem> {
public:
    void Report(Problem problem) override { problems.push_back(std::move(problem)); }
    const std::vector<Problem>& All() const { return problems; }

private:
    std::vector<Problem> problems;
};

}  // namespace valkor
