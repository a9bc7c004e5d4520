/*
 * Holds the German and English wording of the main window's texts, each game's rules and each
 * control's accessible name, in three constant tables. Each table is indexed by an enum value or a
 * mode number. Compile-time checks tie each table's size to its last enumerator or to the mode
 * count. Text, RulesText and AccessibleName look up their row and decode the chosen string from
 * UTF-8.
 */
#include "shell/texts.h"

#include <array>

#include "shell/frame.h"

namespace qdro {

namespace {

// Both strings are UTF-8 literals, which the umlauts in the German wording need.
struct TPair {
  const char* German;  // UTF-8
  const char* English;
};

// Row i is the text for the TText enumerator with value i.
constexpr auto kTexts = std::to_array<TPair>({
    {"Ich fang neu an.", "I start again."},
    {"Größer oder kleiner?", "Bigger or smaller?"},
    {"Hoppala", "Oops"},
    {"Ich schalte die Geräusche lieber aus.", "I like it without sound-effects."},
    {"Ohne Geräusche ist es doch etwas fad.", "Without sound ist is boring."},
    {"Ohne Musik ist es mir lieber.", "I don't like the music now."},
    {"Ich mag die Musik.", "Ich like the music."},
    {"Wer sind die Besten?", "Who are the best?"},
    {"Ich hab genug!", "I have enough!"},
    {"Zum Glück gibts DEVAZO.", "DEVAZO teases my brain"},
    {"Jetzt schnell ein ZERU.", "I quickly solve the ZERU."},
    {"RUVUV gibt mir zu denken.", "RUVUV makes my brain work."},
    {"ZIDAV fordert mich heraus.", "ZIDAV challenges me."},
    {"Punkte:", "Score:"},
    {"Ich ändere die Anzahl der Farben.", "I change the number of colors."},
    // The language button offers the switch, so it speaks the other language.
    {"I don't speak german.", "Ich spreche nicht englisch."},
    {"Ich laß mir unter die Arme greifen.", "I need help."},
    {"Wer hat diese Spiele nur verbrochen?", "Who's the WOBBLIX GAMES inventor?"},
    {"Hurra, es gibt noch mehr Wobblix Games.", "Hurrah, there are more WOBBLIX GAMES."},
    {"Quadrillo V1.2", "Quadrillo V1.2"},
});
// The assertion catches a row count that differs from the enumerators, not two rows in swapped
// places.
static_assert(kTexts.size() == static_cast<size_t>(TText::Caption) + 1,
              "every text needs its German and English pair, in the order of TText");

// In mode order.
constexpr auto kRules = std::to_array<TPair>({
    {"Bewege den DEVAZO. Sammle soviele Pillen du\nerreichen kannst. Doch merke: Ohne Pillen\nauf "
     "deinem Weg kannst du nicht ziehen.",
     "Move the DEVAZO. Collect as many pills as you can grab.\nBut mind: Without pills on your "
     "route you cannot move."},
    {"Je mehr ZERU-Ziegel du auf einmal wegklickst, desto besser.\nDoch paß auf, dass keine "
     "einzelnen übrigbleiben.",
     "As more ZERU-bricks you are clicking at once, the better it is.\nBut take care, that no "
     "single ones are kept left."},
    {"Versuche die RUVUV-Objekte durch ihr Gegenstück aufzulösen.\nPaß auf, daß kein gleiches in "
     "der Nähe liegt.",
     "Try to disintegrate the IMPOBs with their counterparts.\nBut mind: There mustn't be "
     "identical ones near."},
    {"Schiebe eine Platte auf die andere. Gleiche verschwinden,\nunterschiedliche verfärben sich "
     "oder lassen sich nicht schieben.",
     "Move one plate above another one. Same colors will disappear.\nDifferent ones will change "
     "their color or it won't work."},
});
// Row i holds the rules for mode i.
static_assert(kRules.size() == kModeCount, "every game needs its rules, in mode order");

// Row order follows TName. Rows with %1 and %2 are returned with their placeholders unfilled.
constexpr std::array<TPair, 18> kNames{{
    {"Neues Brett", "New board"},
    {"Rückgängig", "Undo"},
    {"Brettgröße: %1 von %2", "Board size: %1 of %2"},
    {"Geräusche", "Sound"},
    {"Musik", "Music"},
    {"Bestenliste", "High scores"},
    {"Beenden", "Exit"},
    {"Sprache", "Language"},
    {"Hilfe", "Help"},
    {"Info", "About"},
    {"Webseite von Wobblix Games", "Wobblix Games web page"},
    {"Punkte", "Score"},
    {"Zeitbonus", "Time bonus"},
    {"Brett", "Board"},
    {"Farben: %1", "Colours: %1"},
    {"Spielregeln", "Rules"},
    {"Dein Name", "Your name"},
    {"Alle Einträge löschen", "Remove all entries"},
}};
// Ties the count written in the array's type to the number of TName enumerators.
static_assert(kNames.size() == static_cast<size_t>(TName::ClearTable) + 1);

// Any language other than 1 gives English; each call decodes the literal afresh.
QString pick(const TPair& pair, int language) {
  return QString::fromUtf8(language == 1 ? pair.German : pair.English);
}

}  // namespace

// The enum value is used as the index unchecked; the assertions keep every value within the table.
QString Text(TText id, int language) { return pick(kTexts[static_cast<size_t>(id)], language); }

// The mode indexes unchecked, so it must be below kModeCount; ReadSettings clamps the stored mode
// to kModeCount - 1.
QString RulesText(int mode, int language) {
  return pick(kRules[static_cast<size_t>(mode)], language);
}

QString AccessibleName(TName id, int language) {
  return pick(kNames[static_cast<size_t>(id)], language);
}

}  // namespace qdro
