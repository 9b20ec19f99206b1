// A small bounded queue of byte buffers between the thread that inflates and the thread that
// parses, so unpacking runs on the second core beside the parser and memory stays bounded.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

#include "xmlparser.h"

namespace zegelaar {

class Bufferrij : public Bytebron {
  public:
    // `aantal` buffers of `grootte` bytes; a block larger than one buffer is split.
    Bufferrij(std::size_t aantal, std::size_t grootte);

    // The writer's side: copies `data` in, waiting while the queue is full. False once the
    // reader has stopped, and the bytes are then dropped.
    bool Geef(std::span<const unsigned char> data);
    // No more bytes follow; the reader sees the end once it has read the rest.
    void Sluit();

    // The reader's side: bytes in order, 0 at the end.
    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override;
    // The reader wants no more; a waiting writer goes on.
    void Stop();

  private:
    struct Vak {
        std::vector<unsigned char> bytes;
        std::size_t gevuld = 0;
    };
    std::mutex slot_;
    std::condition_variable veranderd_;
    std::vector<Vak> vakken_;
    std::size_t schrijfVak_ = 0;  // the next one to fill
    std::size_t leesVak_ = 0;     // the next one to read
    std::size_t vol_ = 0;         // filled and not yet read whole
    std::size_t leesPlek_ = 0;    // within the reader's current one
    bool gesloten_ = false;
    bool gestopt_ = false;
};

}  // namespace zegelaar
