#pragma once
// A unique name for the flag a registration macro defines at namespace scope.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_UNIQUE(prefix) ENGINE_CONCAT(prefix, __COUNTER__)
