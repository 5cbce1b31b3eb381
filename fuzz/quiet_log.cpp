// libFuzzer calls LLVMFuzzerInitialize once before the first input: every target links this file, so none
// of them writes a log line per refused input.
#include <string>

#include "engine/base/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    return 0;
}
