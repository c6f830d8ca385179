#pragma once

// What the heap holds: the sanitizer's allocator is asked where it stands in for the system's, whose counts
// (mallinfo2) do not take it in.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MALL_SANITIZED_HEAP
#endif
#endif
#ifndef MALL_SANITIZED_HEAP
#include <malloc.h>
#endif
