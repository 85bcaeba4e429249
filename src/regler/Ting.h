#pragma once

#include <string>

// An item. Plain items (type 0) only have a name and a description; weapons, armour and shields
// derive from this class and answer the game-value queries.
class Ting {
 public:
  enum Type { kAlmindelig = 0, kVaaben = 1, kRustning = 2, kSkjold = 3 };

  Ting(std::string navn, std::string beskrivelse, int type);
  Ting(const Ting&) = default;
  Ting& operator=(const Ting&) = delete;
  virtual ~Ting() = default;

  virtual int hentSkade();
  virtual int hentMinSkade() const;
  virtual int hentMaxSkade() const;
  virtual int hentAc() const;
  virtual int hentSkjoldAc() const;
  virtual std::string hentBeskrivelse() const;

  int hentType() const { return type_; }
  std::string hentNavn() const { return navn_; }

 private:
  int type_;
  std::string navn_;
  std::string beskrivelse_;
};
