#pragma once

#include <string>

#include "platform/archicad_sim/Session.hpp"

namespace platform::sim {

// The session told for people: the report window's texts (alerts marked), the shell's requests,
// the attributes the session created or overwrote (type, index, name, GUID, as its calls tell),
// the tool defaults it changed field by field (indexes with the attribute's or part's name), the
// toolbox and the requests it brought. Compares with the project the session began with.
std::string SessionSummary(const Session& session);

}  // namespace platform::sim
