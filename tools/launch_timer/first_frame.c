// Loaded ahead of the game by scripts/time-launch. At the first frame the game shows, it prints how long that took
// from FIRST_FRAME_START (seconds of the real-time clock) with the processor time and the page faults spent so far,
// and ends the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static double Seconds(struct timeval time) { return (double)time.tv_sec + (double)time.tv_usec / 1e6; }

void SDL_GL_SwapWindow(void* window) {
  void (*swap)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* start = getenv("FIRST_FRAME_START");
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  fprintf(stderr, "first frame %.3f s, processor %.3f s, %ld page faults\n",
          (double)now.tv_sec + (double)now.tv_nsec / 1e9 - (start ? atof(start) : 0),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_minflt + usage.ru_majflt);
  _exit(0);
}
