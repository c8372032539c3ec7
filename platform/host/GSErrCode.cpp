/*
 * Maps result codes to string literals, which live as long as the program and must not be freed.
 */
#include "platform/host/GSErrCode.hpp"

namespace platform {

const char* ErrorName(GSErrCode code) {
    switch (code) {
        case NoError:
            return "NoError";
        case ErrAttributeExists:
            return "ErrAttributeExists";
        case ErrGeneral:
            return "ErrGeneral";
        case ErrBadParameter:
            return "ErrBadParameter";
        case ErrNotFound:
            return "ErrNotFound";
        case ErrExists:
            return "ErrExists";
        case ErrTableFull:
            return "ErrTableFull";
        case ErrAmbiguous:
            return "ErrAmbiguous";
        case ErrCancelled:
            return "ErrCancelled";
        case ErrIO:
            return "ErrIO";
        case ErrInternal:
            return "ErrInternal";
        // GSErrCode is a plain integer, not an enum, so the compiler cannot warn about a missing
        // case: a new constant without one ends up here.
        default:
            return "unknown host error";
    }
}

}  // namespace platform
