#include "CommandStatus.hpp"

#include <exception>
#include <iostream>

namespace brenk::tools {

int StatusOfErrorText(const std::string& errorText) {
    return errorText.find_first_not_of('\n') == std::string::npos ? kClean : kProblems;
}

int RunGuarded(const std::function<int()>& command) {
    try {
        return command();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
    } catch (...) {
        std::cerr << "Unknown error\n";
    }
    return kFailed;
}

}  // namespace brenk::tools
