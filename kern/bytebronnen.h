// The byte sources the content reader pulls from: an audit file on disk, and a packed file
// (or a whole set of pieces) inflated as it is read, so neither is ever held whole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bestandstoegang.h"
#include "blok.h"
#include "inflater.h"
#include "ingepaktinvoer.h"
#include "xmlparser.h"

namespace zegelaar {

// An open file read from where it stands.
class Bestandsbron : public Bytebron {
  public:
    explicit Bestandsbron(Bestand bestand) : bestand_(std::move(bestand)) {}
    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override;

  private:
    Bestand bestand_;
};

// The inflated bytes of a packed file behind its header and filler; a first piece brings the
// pieces after it. A cap on the inflated bytes makes reading fail once it is reached, so a
// reader that only wants the start can never be led through gigabytes.
class Ingepaktbron : public Bytebron {
  public:
    // `grens` 0 means no cap.
    explicit Ingepaktbron(const std::string& pad, std::uint64_t grens = 0);

    // False when the file can't be opened, has no header, or no inflater or buffer was had.
    bool Geopend() const { return invoer_.has_value() && inflater_ != nullptr; }
    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override;

    std::uint64_t Uitgepakt() const { return uitgepakt_; }
    // True once reading stopped at the cap.
    bool Begrensd() const { return begrensd_; }

  private:
    bool VulInvoer();

    std::string pad_;
    std::uint64_t grens_;
    Blokbuffer buffer_;
    std::optional<Ingepaktinvoer> invoer_;
    std::unique_ptr<Inflater> inflater_;
    Inflatevenster venster_;
    std::uint64_t uitgepakt_ = 0;
    bool einde_ = false;
    bool fout_ = false;
    bool begrensd_ = false;
};

}  // namespace zegelaar
