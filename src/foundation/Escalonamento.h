#pragma once
// How the kernel shares the processor between the window and a long job behind it.
//
// A run keeps every core busy: its thread, the statement readers, the file writer. The window's
// thread paints in short bursts and sleeps in between; under the kernel's fair scheduler a woken
// thread may wait for a busy core until the next scheduler tick, a few milliseconds each time.
// Two settings let it in sooner (the bench measured the window's longest stall at 32 to 50 ms
// without them, 18 to 34 ms with them):
// - the window's thread asks for the shortest time slice, so that a wakeup preempts the running
//   thread; the threads it starts (Qt's helpers) inherit it;
// - a thread doing a long job behind the window (a run, a year's check) runs at nice 10 with the
//   default slice, and so do the readers and writers it starts. With nothing else to run, it
//   still gets the whole processor.
//
// Kernels without per-thread slices (before Linux 6.12) accept the call and ignore the length;
// a refused setting changes nothing and is not an error.

namespace qorb {

// The calling thread (and the threads it starts from now on) is let in at once when it wakes.
void fatiaCurtaNestaThread();

// The calling thread (and the threads it starts from now on) yields to the window: nice 10 and
// the kernel's default slice.
void trabalhoDeFundoNestaThread();

// For tests: the calling thread's time slice in nanoseconds as the kernel reports it (0 when it
// does not), and its nice value.
unsigned long long fatiaDestaThreadNs();
int niceDestaThread();

} // namespace qorb
