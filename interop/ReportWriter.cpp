#include "interop/ReportWriter.hpp"

#include <exception>
#include <string>

#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"

namespace valkor::ac::interop {

ReportWriter::ReportWriter(std::ostream& stream)
    : previousBuffer(nullptr), capture(), target(&stream) {
    previousBuffer = stream.rdbuf(capture.rdbuf());
}

ReportWriter::~ReportWriter() {
    capture.flush();
    try {
        platform::CurrentHost().Report(capture.str(), false);
    } catch (const std::exception&) {
        // A destructor must not throw; without a host there is nowhere to send the text.
    }
    capture.clear();
    target->rdbuf(previousBuffer);
}

}  // namespace valkor::ac::interop
