/*
 * Maps each HttpError value to a short fixed text.
 */
#include "engine/net/Http.h"

namespace engine {

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::BadAddress:
            return "bad address";
        case HttpError::Unreachable:
            return "unreachable";
        case HttpError::TimedOut:
            return "timed out";
        case HttpError::TooLarge:
            return "too large";
        case HttpError::Cancelled:
            return "cancelled";
        case HttpError::Failed:
            return "failed";
    }
    // Reached only for a value outside the enumerators; with no default above, compilers can warn
    // when a new one lacks a case.
    return "?";
}

}  // namespace engine
