#pragma once
// Memory: hands the heap's free pages back to the operating system. A scene change frees a whole scene's
// pictures and objects at once; the C library keeps such freed memory for later and the process's resident
// size stays at its highest. The engine calls this after every scene load, when a few milliseconds go
// unseen behind the fade:
//
//     eng::Memory::ReleaseFreed();     // nothing to do on C libraries without the call
namespace eng {

class Memory {
public:
    /// Returns free heap memory to the system where the C library allows it.
    static void ReleaseFreed();
};

} // namespace eng
