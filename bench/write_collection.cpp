// Writes the benchmarks' generated help collection into a folder, for runs
// of the real program on it (see startup_bench.sh).
//
//   write_collection <folder> [pages]   (default: 2500 pages)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GeneratedCollection.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [pages]\n", argv[0]);
    return 2;
  }
  const int total = argc > 2 ? std::atoi(argv[2]) : 2500;
  if (total < 10 || total > 2500) {
    std::fprintf(stderr, "pages must be between 10 and 2500\n");
    return 2;
  }
  const int pages = zant::bench::WriteCollection(argv[1], total);
  std::printf("%d pages written to %s\n", pages, argv[1]);
  return 0;
}
