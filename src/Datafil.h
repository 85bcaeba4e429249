#pragma once

#include <functional>
#include <string>
#include <vector>

// One line of a semicolon-separated data file. A field counts as present only when the ';' that
// closes it was recorded; the separator table keeps at most `kapacitet` positions.
class Linje {
 public:
  Linje(std::string tekst, int kapacitet);

  // True when the fields 0 to antal - 1 are all closed by their ';'.
  bool harFelter(int antal) const;
  // Field k verbatim, blanks kept; empty when the field is not closed.
  std::string tekst(int k) const;
  // Field k read as a number; 0 when the field is not closed.
  int tal(int k) const;

 private:
  std::string linje_;
  std::vector<std::size_t> separatorer_;
};

// Reads the file line by line and hands every line to `haandter`. A last line without a line
// break is still read; the final line break gives no extra record. A missing file reads as empty.
void laesLinjer(const std::string& sti, int kapacitet,
                const std::function<void(const Linje&)>& haandter);

// As laesLinjer, with the loading progress on standard output: a line end and the label first,
// then one dot per line, written before the line is handled.
void laesDatafil(const std::string& sti, const std::string& label, int kapacitet,
                 const std::function<void(const Linje&)>& haandter);
