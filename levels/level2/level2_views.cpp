#include "levels/level2/level2.h"

namespace levels::level2 {

using ta::alphaTo;
using ta::arm;
using ta::callLater;
using ta::hide;
using ta::pickup;
using ta::setFlag;
using ta::toState;

namespace {

// Each name serves twice: as the clip's name under the table and, with "1" added, as its flag.
// "pink" gives the clip "tableball.pink" and the flag "pink1".
const char* const kColours[] = {"pink", "black", "blue", "yellow", "brown", "green"};

// `a` is taken by value because it is extended and returned; `b` stays as it was. The rules keep
// their order, those of `a` first.
std::vector<ta::Rule> joined(std::vector<ta::Rule> a, const std::vector<ta::Rule>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 21 balls of a ball table (the real one or its picture on "pg2"): a placed ball at alpha
// 1, the others at `unplaced`.
std::vector<ta::Rule> ballAlphas(const std::string& table, const std::string& reds,
                                 double unplaced) {
  std::vector<ta::Rule> r;
  auto both = [&](const std::string& path, const std::string& flag) {
    r.push_back(alphaTo(path, 1, {flag}));
    r.push_back(alphaTo(path, unplaced, {"!" + flag}));
  };
  for (const char* colour : kColours) both(table + "." + colour, std::string(colour) + "1");
  for (int k = 1; k <= 15; ++k) both(reds + ".r" + std::to_string(k), "red" + std::to_string(k));
  return r;
}

// The bookcase's drawers as the flags leave them, on "pg3" and "s48".
std::vector<ta::Rule> bookDrawers() {
  // Drawer 3 has two rules. ph55 puts it in state 3, and the "!ph55" in the other keeps ph54 from
  // asking for state 2 as well, so the distance between the two rules does not matter.
  return {
      toState("book.drw3", 3, {"ph55"}),          toState("book.drw4", 2, {"ph43"}),
      toState("book.drw5", 2, {"ph48"}),          toState("book.drw1", 2, {"ph25"}),
      toState("book.drw2", 2, {"ph50"}),          toState("book.drw6", 2, {"ph51"}),
      toState("book.drw3", 2, {"ph54", "!ph55"}),
  };
}

std::vector<ta::Rule> mainViewRules(int view) {
  if (view == 1)
    return {
        // Flags in one list must hold together, so an either-or takes separate rules: r1 goes to
        // state 2 by ph20 or by ph22, r2 by ph21 or by ph22.
        hide("object2", {"n2"}),
        hide("object5", {"n5"}),
        hide("object1", {"n1"}),
        hide("object11", {"n11"}),
        hide("object14", {"n14"}),
        hide("ball5", {"bl5"}),
        hide("ball6", {"bl6"}),
        hide("ball13", {"bl13"}),
        toState("table.drw1", 2, {"ph3"}),
        toState("file", 2, {"ph7"}),
        toState("table.drwn", 2, {"ph13"}),
        toState("r1", 2, {"ph20"}),
        toState("r2", 2, {"ph21"}),
        toState("r1", 2, {"ph22"}),
        toState("r2", 2, {"ph22"}),
        toState("r3", 2, {"ph22"}),
        toState("windoor", 2, {"ph22"}),
    };
  // Balls not yet placed get alpha 0 here and cannot be seen, while "s1" shows them faintly at
  // 0.1.
  if (view == 2)
    return joined(
        {
            hide("object35", {"n35"}),
            hide("ball1", {"bl1"}),
            hide("ball3", {"bl3"}),
            toState("sofa", 2, {"ph4"}),
            toState("window", 2, {"ph37"}),
            toState("bigtable.wooddrw", 3, {"ph53"}),
        },
        joined(ballAlphas("bigtable", "bigtable", 0),
               {toState("beanbag", 4, {"ph39"}), toState("bigtable", 2, {"ph58"})}));
  // Reached for 3 and for any other number but 1 and 2.
  return joined(
      {
          hide("object34", {"n34"}),
          hide("chair.object28", {"n28"}),
          hide("cupboard.object9", {"n9"}),
          hide("cupboard.object19", {"n19"}),
          hide("object8", {"n8"}),
          hide("object4", {"n4"}),
          hide("object29", {"n29"}),
          hide("ball8", {"bl8"}),
          hide("object16", {"n16"}),
          hide("ball11", {"bl11"}),
          toState("smalldr", 2, {"ph24"}),
      },
      joined(bookDrawers(), {toState("bbox", 2, {"ph29"}), toState("finaldoor", 2, {"ph59"})}));
}

}  // namespace

// What each view's script does on every entry, beyond the template's own steps.
std::vector<ta::View> views() {
  std::vector<ta::Rule> s1 = ballAlphas("tableball", "tableball.red", 0.1);
  s1.push_back(toState("tableball", 2, {"ph57"}));
  // Nothing here excludes ph57 when ph58 is set, unlike drawer 3 in bookDrawers, so keep this rule
  // after the one for state 2.
  s1.push_back(toState("tableball", 7, {"ph58"}));

  std::vector<ta::Rule> s48 = {hide("object29", {"n29"})};
  s48 = joined(s48, bookDrawers());
  s48.push_back(toState("finaldoor", 2, {"ph59"}));

  // A hotspot usually goes with the flag that moves its clip: on "s17" ph25 hides hit1s17 and puts
  // drawer 1 in state 2. Drawer 3 differs: ph54 moves it to state 2 but leaves hit3s17 in place,
  // which goes only with ph55.
  return {
      {"pg1", mainViewRules(1)},
      {"pg2", mainViewRules(2)},
      {"pg3", mainViewRules(3)},
      {"s1", s1},
      {"s2", {setFlag("ph49")}},
      {"s3", {pickup("object11")}},
      {"s4", {}},  // the keyboard runs its own script
      {"s5", {}},
      {"s6", {arm("hitdr", "hitdrfun"), toState("smalldr", 2, {"ph24"})}},
      {"s7", {pickup("ball1"), pickup("object35")}},
      {"s8", {pickup("object1")}},
      {"s9", {pickup("object30"), pickup("ball2")}},
      {"s10", {pickup("ball3")}},
      {"s11", {callLater("sun", 10)}},
      {"s12", {toState("drw1", 2, {"ph3"})}},
      {"s13", {pickup("ball5")}},
      {"s14", {toState("beanbag", 4, {"ph39"})}},
      {"s15", {pickup("object14"), pickup("ball6")}},
      {"s16", {pickup("object28")}},
      {"s17",
       {hide("hit1s17", {"ph25"}), toState("book.drw1", 2, {"ph25"}), hide("hit3s17", {"ph55"}),
        toState("book.drw3", 3, {"ph55"}), hide("hit4s17", {"ph43"}),
        toState("book.drw4", 2, {"ph43"}), hide("hit5s17", {"ph48"}),
        toState("book.drw5", 2, {"ph48"}), hide("hit2s17", {"ph50"}),
        toState("book.drw2", 2, {"ph50"}), arm("book.drw6", "drw6fun"),
        toState("book.drw6", 2, {"ph51"}), toState("book.drw3", 2, {"ph54", "!ph55"})}},
      {"s18", {pickup("object29")}},
      {"s19", {}},
      {"s20", {arm("sofa.billow", "billowfun"), toState("sofa", 2, {"ph4"})}},
      {"s21", {pickup("ball8"), pickup("object16")}},
      {"s22", {pickup("object34")}},
      {"s23", {setFlag("ph47")}},
      {"s24", {pickup("object8")}},
      {"s25", {pickup("object5")}},
      {"s26", {pickup("object2")}},
      {"s27", {toState("window", 2, {"ph37"})}},
      {"s28", {pickup("ball11")}},
      {"s29", {arm("file", "filefunc"), toState("file", 2, {"ph7"})}},
      {"s30", {toState("drwnum", 2, {"ph19"}), hide("hits30", {"ph19"})}},
      {"s31", {}},
      {"s32", {}},
      {"s33", {}},
      {"s34", {}},
      {"s35", {setFlag("ph45"), pickup("top_mc.object9"), pickup("top_mc.object19")}},
      {"s36", {setFlag("ph46")}},
      {"s37", {toState("bbox", 2, {"ph29"}), hide("hits37", {"ph29"})}},
      {"s38", {arm("drw1", "drw1fun"), toState("drw1", 2, {"ph13"})}},
      {"s39", {pickup("ball13")}},
      {"s40", {}},
      {"s41",
       {hide("hit1s41", {"ph38"}), toState("smalldrw.top1", 2, {"ph38"}), hide("hit1s41", {"ph56"}),
        toState("smalldrw.top1", 3, {"ph56"}), hide("hit2s41", {"ph44"}),
        toState("smalldrw.down", 2, {"ph44"})}},
      {"s42", {}},
      {"s43", {}},
      {"s44", {pickup("object4")}},
      {"s45", {}},
      {"s46", {arm("hit46", "hit46func"), toState("board", 2, {"ph54"})}},
      {"s47", {arm("woodbox.keyhole", "keyholefunc"), toState("woodbox", 3, {"ph53"})}},
      {"s48", s48},
      {"s49", {toState("halfdoor", 2, {"ph59"})}},
      {"s50", {toState("drwnum", 2, {"ph19"}), toState("drw1", 2, {"ph13"})}},
      {"endpage", {}},
  };
}

}  // namespace levels::level2
