// The harness's sources live in this folder; this keeps the library non-empty.
namespace engine_tests {
int placeholder = 0;
}
