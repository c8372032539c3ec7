#pragma once

#include <cstdint>

// Result of every host call: 0 is success, anything else a host error.
using GSErrCode = std::int32_t;

inline constexpr GSErrCode NoError = 0;

namespace platform {

// The one code the add-on tests by value: an attribute of the same type and name exists.
inline constexpr GSErrCode ErrAttributeExists = static_cast<GSErrCode>(0x8106012DU);

// The simulator's own failure codes; the add-on only ever compares them with 0, but for
// ErrCancelled: the user closed a host dialog without confirming it.
inline constexpr GSErrCode ErrGeneral = static_cast<GSErrCode>(0x80BB0001U);
inline constexpr GSErrCode ErrBadParameter = static_cast<GSErrCode>(0x80BB0002U);
inline constexpr GSErrCode ErrNotFound = static_cast<GSErrCode>(0x80BB0003U);
inline constexpr GSErrCode ErrExists = static_cast<GSErrCode>(0x80BB0004U);
inline constexpr GSErrCode ErrTableFull = static_cast<GSErrCode>(0x80BB0005U);
inline constexpr GSErrCode ErrAmbiguous = static_cast<GSErrCode>(0x80BB0006U);
inline constexpr GSErrCode ErrCancelled = static_cast<GSErrCode>(0x80BB0007U);
inline constexpr GSErrCode ErrIO = static_cast<GSErrCode>(0x80BB0008U);
// What a call between a module and its host answers when the other side threw: no exception
// crosses that boundary.
inline constexpr GSErrCode ErrInternal = static_cast<GSErrCode>(0x80BB0009U);

// A short readable name for logs and messages ("NoError", "ErrAttributeExists", ...);
// "unknown host error" for a code that is not one of the above.
const char* ErrorName(GSErrCode code);

}  // namespace platform
