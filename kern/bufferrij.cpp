// The queue: the writer fills whole buffers under the lock only to hand them over; the copying
// happens outside it, since a buffer being filled or read belongs to one side alone.
#include "bufferrij.h"

#include <algorithm>
#include <cstring>

namespace zegelaar {

Bufferrij::Bufferrij(std::size_t aantal, std::size_t grootte) : vakken_(aantal) {
    for (Vak& v : vakken_) {
        v.bytes.resize(grootte);
    }
}

bool Bufferrij::Geef(std::span<const unsigned char> data) {
    while (!data.empty()) {
        Vak* vak = nullptr;
        {
            std::unique_lock<std::mutex> slot(slot_);
            // Waits for a free slot or for the reader to stop. A stop wins even when room is free,
            // so the writer gives up at once and its bytes are dropped.
            veranderd_.wait(slot, [&] { return gestopt_ || vol_ < vakken_.size(); });
            if (gestopt_) {
                return false;
            }
            // The slot at schrijfVak_ is not yet counted in vol_, so the reader cannot reach it
            // until the count below is raised. That is why it can be filled without the lock.
            vak = &vakken_[schrijfVak_];
        }
        // A block larger than a slot is split over several turns, each waiting for room. With
        // slots of 1000 bytes, 2500 bytes go in as 1000, 1000 and 500.
        const std::size_t n = std::min(data.size(), vak->bytes.size());
        std::memcpy(vak->bytes.data(), data.data(), n);
        vak->gevuld = n;
        data = data.subspan(n);
        {
            const std::lock_guard<std::mutex> slot(slot_);
            schrijfVak_ = (schrijfVak_ + 1) % vakken_.size();
            ++vol_;
        }
        veranderd_.notify_all();
    }
    return true;
}

void Bufferrij::Sluit() {
    {
        const std::lock_guard<std::mutex> slot(slot_);
        gesloten_ = true;
    }
    veranderd_.notify_all();
}

std::ptrdiff_t Bufferrij::Lees(std::span<unsigned char> buffer) {
    Vak* vak = nullptr;
    {
        std::unique_lock<std::mutex> slot(slot_);
        // After Sluit, the slots still filled are read first. 0 comes only once the queue is both
        // closed and empty.
        veranderd_.wait(slot, [&] { return vol_ > 0 || gesloten_; });
        if (vol_ == 0) {
            return 0;
        }
        vak = &vakken_[leesVak_];
    }
    // leesPlek_ belongs to the reader alone, so it is kept outside the lock. A reader buffer
    // smaller than the slot takes the slot over several calls.
    const std::size_t n = std::min(buffer.size(), vak->gevuld - leesPlek_);
    std::memcpy(buffer.data(), vak->bytes.data() + leesPlek_, n);
    leesPlek_ += n;
    // The slot is handed back only when it has been read whole, so the writer never overwrites
    // bytes not yet read.
    if (leesPlek_ == vak->gevuld) {
        leesPlek_ = 0;
        {
            const std::lock_guard<std::mutex> slot(slot_);
            leesVak_ = (leesVak_ + 1) % vakken_.size();
            --vol_;
        }
        veranderd_.notify_all();
    }
    return static_cast<std::ptrdiff_t>(n);
}

void Bufferrij::Stop() {
    {
        const std::lock_guard<std::mutex> slot(slot_);
        gestopt_ = true;
    }
    veranderd_.notify_all();
}

}  // namespace zegelaar
