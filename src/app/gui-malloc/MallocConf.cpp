// jemalloc reads its options from this variable before its first allocation.
// "thp:always": its memory is advised for transparent huge pages, so that the
// song texts of a large load come in 2 MB pages rather than one fault per
// 4 KB. "narenas:2": the window's thread and the worker each allocate mostly
// from an arena of their own; the default, four arenas per processor, gives
// every small thread a huge page of its own.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,narenas:2";
}
