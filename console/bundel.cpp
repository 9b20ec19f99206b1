// The scheduler. A worker takes the first file not yet begun whose target no earlier unfinished
// file writes; whoever finishes releases every finished file up to the first one still running.
#include "bundel.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "bundelterminal.h"
#include "terminaldialoog.h"

namespace zegelaar::console {

namespace {

// A stream that keeps what is written to it in memory until it is read back.
class Geheugenstroom {
  public:
    Geheugenstroom() {
#ifdef _WIN32
        stroom_ = std::tmpfile();
#else
        stroom_ = open_memstream(&data_, &grootte_);
#endif
    }
    ~Geheugenstroom() {
        Tekst();
    }
    Geheugenstroom(const Geheugenstroom&) = delete;
    Geheugenstroom& operator=(const Geheugenstroom&) = delete;

    // A stream that cannot be made is the real one: the output is then not held back.
    std::FILE* Stroom(std::FILE* anders) const {
        return stroom_ ? stroom_ : anders;
    }

    // What was written; the stream is closed after it.
    std::string Tekst() {
        std::string tekst;
        if (!stroom_) {
            return tekst;
        }
#ifdef _WIN32
        std::rewind(stroom_);
        char blok[4096];
        for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, stroom_)) > 0;) {
            tekst.append(blok, n);
        }
        std::fclose(stroom_);
#else
        std::fclose(stroom_);
        tekst.assign(data_, grootte_);
        std::free(data_);
        data_ = nullptr;
#endif
        stroom_ = nullptr;
        return tekst;
    }

  private:
    std::FILE* stroom_ = nullptr;
    char* data_ = nullptr;
    std::size_t grootte_ = 0;
};

// Questions of one file, asked at the shared terminal under its name.
class Bestandsvrager : public Vrager {
  public:
    Bestandsvrager(Bundelterminal& terminal, std::string bron)
        : terminal_(terminal), bron_(std::move(bron)) {}
    bool Vraag(const std::string& tekst) override { return terminal_.Vraag(bron_, tekst); }

  private:
    Bundelterminal& terminal_;
    std::string bron_;
};

// Progress inside one file, passed on to the batch line.
class Bestandsmelder : public Voortgangsmelder {
  public:
    Bestandsmelder(Bundelterminal& terminal, std::size_t bestand)
        : terminal_(terminal), bestand_(bestand) {}
    void Meld(double deel) override { terminal_.ZetDeel(bestand_, deel); }

  private:
    Bundelterminal& terminal_;
    std::size_t bestand_;
};

class Planner {
  public:
    Planner(const std::vector<Bundelwerk>& werk, Bundelterminal& terminal)
        : werk_(werk),
          terminal_(terminal),
          begonnen_(werk.size(), false),
          klaar_(werk.size(), false),
          uit_(werk.size()),
          fouten_(werk.size()),
          status_(werk.size(), afsluitGelukt) {}

    // The next file to work on; werk.size() when none is left.
    std::size_t Neem() {
        std::unique_lock<std::mutex> slot(slot_);
        for (;;) {
            const std::size_t eerste = static_cast<std::size_t>(
                std::find(begonnen_.begin(), begonnen_.end(), false) - begonnen_.begin());
            if (eerste == werk_.size()) {
                return eerste;
            }
            for (std::size_t i = eerste; i < werk_.size(); ++i) {
                if (!begonnen_[i] && Vrij(i)) {
                    begonnen_[i] = true;
                    return i;
                }
            }
            veranderd_.wait(slot);
        }
    }

    void Klaar(std::size_t i, int status, std::string uit, std::string fouten) {
        const std::lock_guard<std::mutex> slot(slot_);
        status_[i] = status;
        uit_[i] = std::move(uit);
        fouten_[i] = std::move(fouten);
        klaar_[i] = true;
        for (; vrijgegeven_ < werk_.size() && klaar_[vrijgegeven_]; ++vrijgegeven_) {
            terminal_.GeefVrij(vrijgegeven_, uit_[vrijgegeven_], fouten_[vrijgegeven_]);
            uit_[vrijgegeven_].clear();
            fouten_[vrijgegeven_].clear();
        }
        veranderd_.notify_all();
    }

    const std::vector<int>& Statussen() const { return status_; }

  private:
    // No earlier file that writes the same target is still unfinished.
    bool Vrij(std::size_t i) const {
        const std::string& sleutel = werk_[i].sleutel;
        for (std::size_t j = 0; j < i && !sleutel.empty(); ++j) {
            if (!klaar_[j] && werk_[j].sleutel == sleutel) {
                return false;
            }
        }
        return true;
    }

    const std::vector<Bundelwerk>& werk_;
    Bundelterminal& terminal_;
    std::mutex slot_;
    std::condition_variable veranderd_;
    std::vector<bool> begonnen_;
    std::vector<bool> klaar_;
    std::vector<std::string> uit_;
    std::vector<std::string> fouten_;
    std::vector<int> status_;
    std::size_t vrijgegeven_ = 0;
};

void Werk(Planner& planner, const std::vector<Bundelwerk>& werk, Bundelterminal& terminal,
          const Omgeving& omgeving, const std::function<int(std::size_t, const Omgeving&)>& doe) {
    for (std::size_t i; (i = planner.Neem()) < werk.size();) {
        Geheugenstroom uit;
        Geheugenstroom fouten;
        Bestandsvrager vrager(terminal, werk[i].bron);
        Bestandsmelder melder(terminal, i);
        Omgeving eigen = omgeving;
        eigen.uit = uit.Stroom(omgeving.uit);
        eigen.fouten = fouten.Stroom(omgeving.fouten);
        eigen.foutenIsTerminal = false;  // the batch line stands for every file's own
        eigen.vrager = &vrager;
        eigen.melder = &melder;
        const int status = doe(i, eigen);
        planner.Klaar(i, status, uit.Tekst(), fouten.Tekst());
    }
}

}  // namespace

std::vector<int> VoerBundelUit(const std::vector<Bundelwerk>& werk, unsigned werkers,
                               const Omgeving& omgeving,
                               const std::function<int(std::size_t, const Omgeving&)>& doe) {
    std::vector<std::uint64_t> bytes;
    for (const Bundelwerk& w : werk) {
        bytes.push_back(w.bytes);
    }
    Bundelterminal terminal(omgeving.uit, omgeving.fouten, omgeving.invoer,
                            omgeving.foutenIsTerminal, std::move(bytes));
    Planner planner(werk, terminal);
    const std::size_t aantal =
        std::clamp<std::size_t>(werkers, 1, std::max<std::size_t>(werk.size(), 1));
    std::vector<std::thread> draden;
    for (std::size_t n = 1; n < aantal; ++n) {
        draden.emplace_back([&] { Werk(planner, werk, terminal, omgeving, doe); });
    }
    Werk(planner, werk, terminal, omgeving, doe);
    for (std::thread& draad : draden) {
        draad.join();
    }
    terminal.Sluit();
    return planner.Statussen();
}

}  // namespace zegelaar::console
