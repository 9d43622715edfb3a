// The three entry points of GCC's OpenMP runtime that CHOLMOD's supernodal
// factorisation calls, for a team of one thread.
//
// CHOLMOD comes compiled with OpenMP and opens a parallel region at every
// supernode. The solver works on one thread; the runtime's team of one still
// ends each region with a wake-up system call, thousands per factorisation,
// which on a small plate cost more than the arithmetic of the region. Linked
// after CHOLMOD in place of the runtime, these run each region's body once on
// the calling thread, which is what a team of one does.
extern "C" {

void GOMP_parallel(void (*corpo)(void*), void* dati, unsigned /*thread*/, unsigned /*clausole*/) { corpo(dati); }

int omp_get_num_threads() { return 1; }

int omp_get_thread_num() { return 0; }

}  // extern "C"
