// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "SceneParts.h"
#include "SymbolKey.h"

#include <QPainter>

using namespace ArtPalette;

namespace {

// Each suit's element behind its court: the sea of Cups, the fire of Wands, the growing
// earth of Pentacles, the wind and clouds of Swords.
void drawElement(QPainter &p, int group)
{
    // Groups 1 to 4 are the suits in DeckShape::groupName order: Cups, Wands, Pentacles, Swords.
    // Group 0 and any other value draw no element. Each markSymbol name must equal a name in that
    // suit's key lines, such as "sea" in pageOfCups, so that the key line can be joined to a place
    // on the picture.
    switch (group) {
    case 1:
        SceneParts::drawGround(p, 92, QColor(14, 30, 70));
        SceneParts::drawWaves(p, QRectF(-100, 92, 200, 38), water);
        // The marked place is the same rectangle the waves fill, so the key points at the water
        // band and not the ground above it.
        markSymbol(p, "sea", QRectF(-100, 92, 200, 38));
        break;
    case 2:
        SceneParts::drawGround(p, 100, QColor(60, 20, 10));
        SceneParts::drawFlames(p, -100, 100, 130, 60);
        // The marked band, from 70 to 130, covers the flames as they rise, not just the ground
        // strip.
        markSymbol(p, "fire", QRectF(-100, 70, 200, 60));
        break;
    case 3:
        SceneParts::drawMeadow(p, 84, leafGreen, true);
        // The meadow itself is not given as a rectangle, so this band from 78 to 130 is the place
        // the key records for it.
        markSymbol(p, "fertile ground", QRectF(-100, 78, 200, 52));
        break;
    case 4:
        SceneParts::drawGround(p, 104, QColor(90, 90, 100));
        ArtShapes::drawCloud(p, QPointF(-62, -104), 70, QColor(240, 240, 250, 200));
        ArtShapes::drawCloud(p, QPointF(66, -92), 60, QColor(240, 240, 250, 170));
        SceneParts::drawWind(p, QRectF(-96, -82, 190, 70), QColor(230, 236, 250, 150));
        // The mark spans the whole upper sky, from -130 to -12, so both clouds and the wind
        // strokes fall inside one place.
        markSymbol(p, "wind and clouds", QRectF(-100, -130, 200, 118));
        break;
    default: break;
    }
}

} // namespace

// Everything, including the antialiasing hint, is drawn between save and restore, so no painter
// state leaks back to the caller. The element is painted before the figure so that the figure
// covers it.
void drawCourtFigure(QPainter &p, int group, CourtRank rank)
{
    // The robe colour comes from the suit's palette, so every rank in a suit is dressed alike.
    const QColor robe = groupColours(group).robe;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawElement(p, group);
    switch (rank) {
    case CourtRank::Page: drawPage(p, group, robe); break;
    case CourtRank::Knight: drawKnight(p, group, robe); break;
    case CourtRank::Queen: drawQueen(p, group, robe); break;
    case CourtRank::King: drawKing(p, group, robe); break;
    }
    p.restore();
}

namespace {

// In each card's key lines, the first text is the symbol name and must equal a name the drawing
// marks; the second is its meaning. The element lines, "sea", "fire", "fertile ground" and "wind
// and clouds", match the names drawElement marks for each suit.
const KeyLine pageOfCups[] = {
    {"fish in the cup", "A fish looking out of the cup: a surprise from the imagination, a message of feeling."},
    {"hand on the hip", "One hand on the hip: a playful, dreamy youth at ease with the unexpected."},
    {"sea", "The sea behind: the element of water, the world of emotion."},
};
const KeyLine pageOfWands[] = {
    {"planted staff", "Gazing up at the staff planted before him: an eager new idea, waiting to be acted on."},
    {"salamanders", "Salamanders on the tunic: creatures said to live in fire, the suit's element."},
    {"fire", "The fire below: enthusiasm and the energy to explore."},
};
// This card has two lines, the only court card here with fewer than three.
const KeyLine pageOfPentacles[] = {
    {"coin held up", "The coin held up and studied: the careful student, a practical start."},
    {"fertile ground", "The green, flowering ground: growth that comes from steady effort."},
};
// Both "birds" and "wind and clouds" belong to this Page; the wind mark from drawElement covers
// the sky in which the birds would also sit.
const KeyLine pageOfSwords[] = {
    {"raised sword", "The sword swung up in both hands: curiosity, alertness and a quick, testing mind."},
    {"wide stance", "Feet planted wide on uneven ground: vigilance, ready for whatever comes."},
    {"birds", "Birds scattering in the sky: thoughts and news on the move."},
    {"wind and clouds", "Wind and clouds: the restless element of air."},
};
const KeyLine knightOfCups[] = {
    {"walking horse", "The horse at a slow walk: the gentle, unhurried knight who follows the heart."},
    {"cup held out", "The cup held out ahead: an offer, an invitation, a romantic gesture."},
    {"winged helmet", "Wings on the helmet: imagination and the messenger's grace."},
    {"sea", "The water nearby: feeling, the suit's element."},
};
const KeyLine knightOfWands[] = {
    {"rearing horse", "The rearing horse: bold, impulsive energy, charging ahead before it is steady."},
    {"raised staff", "The staff held high: passion and adventure."},
    {"flame crest", "The flame-coloured crest: fiery spirit."},
    {"fire", "The fire below: daring and restless drive."},
};
const KeyLine knightOfPentacles[] = {
    {"standing horse", "The heavy horse standing still: patience, reliability and steady, methodical work."},
    {"coin weighed", "The coin held and weighed: careful handling of resources."},
    {"sprig of leaves", "Leaves on the helmet: growth that comes slowly and surely."},
    {"fertile ground", "The green field: the ground prepared, the harvest to come."},
};
const KeyLine knightOfSwords[] = {
    {"charging horse", "The horse charging at full gallop: haste, ambition and headlong action."},
    {"sword forward", "The blade thrust forward: a direct, forceful mind that cuts in."},
    {"plume", "The flying plume and scattering birds: speed, and wind in a rush."},
    {"wind and clouds", "Storm clouds: a restless, driven mood."},
};
const KeyLine queenOfCups[] = {
    {"closed cup", "The ornate closed cup she gazes at: the inner world she keeps and reads, intuition held within."},
    {"shell throne", "The scallop-shell crest of her throne: the gifts of the sea, love and imagination."},
    {"sea creatures on the throne", "Sea creatures carved on the throne: deep feeling, one with the water."},
    {"sea", "The sea at her feet: emotion and the unconscious, calm and deep."},
};
const KeyLine queenOfWands[] = {
    {"sunflower", "A sunflower in her hand: warmth, joy and life turned to the sun."},
    {"black cat", "The black cat at her feet: intuition, independence and a hidden, shrewd side."},
    {"lions", "Lions on the throne: courage, fire and confidence."},
    {"staff", "The staff in her hand: a leader's energy, firmly held."},
};
const KeyLine queenOfPentacles[] = {
    {"coin in the lap", "The coin cradled and gazed at in her lap: nurture, practical care and material security."},
    {"bower of roses", "A bower of roses over the throne: the comfort and beauty of a well-kept home."},
    {"rabbit", "The rabbit at her feet: fertility and abundance."},
    {"fertile ground", "The flowering ground: the earth's plenty, tended."},
};
const KeyLine queenOfSwords[] = {
    {"upright sword", "The sword held upright: clear judgement and honesty."},
    {"open hand", "The other hand held out open: she invites the truth and hears it."},
    {"butterfly", "A butterfly on the throne: the soul, and change that frees the mind."},
    {"wind and clouds", "Clouds below her: the element of air, thought above feeling."},
};
// The last line names two drawn things under one symbol name, so both must share a single marked
// place for it to match.
const KeyLine kingOfCups[] = {
    {"throne on the sea", "The throne standing on the open sea: feeling mastered, calm amid the waves."},
    {"fish amulet", "The fish amulet: creativity and the spirit, worn close."},
    {"sceptre", "The short sceptre: authority held lightly, with compassion."},
    {"ship and fish", "A ship passing and a fish leaping: the world of business and the world of emotion, both at ease."},
};
const KeyLine kingOfWands[] = {
    {"leaning forward", "Leaning forward on the throne: a leader ready to rise and act."},
    {"salamander", "The salamander at his feet: fire's creature, vision turned into action."},
    {"lions", "Lions on the throne: strength and command."},
    {"staff", "The staff planted in hand: vision and will firmly held."},
};
// None of these lines names "fertile ground", although drawElement marks it for every Pentacles
// card.
const KeyLine kingOfPentacles[] = {
    {"grapes", "Grapes all over his robe: abundance, pleasure and the fruits of success."},
    {"bulls' heads", "Bulls' heads on the throne: steady wealth and the sign of Taurus."},
    {"coin on the knee", "The coin resting on his knee: wealth held with ease and security."},
    {"sceptre", "The sceptre: worldly authority and control of resources."},
};
const KeyLine kingOfSwords[] = {
    {"upright sword", "The sword held upright, slightly tilted: authority, judgement and intellectual power."},
    {"facing straight out", "Facing straight out, square on: directness and honest dealing."},
    {"butterflies", "Butterflies on the throne: the mind's clarity and transformation."},
    {"wind and clouds", "The sky of clouds: the realm of air and thought he rules."},
};

} // namespace

KeyLines courtKey(int group, int rank)
{
    // Rows follow the suit order of groupName, and columns follow CourtRank's order, Page 0 to
    // King 3. The static table is built once, on the first call.
    static const KeyLines keys[4][4] = {{pageOfCups, knightOfCups, queenOfCups, kingOfCups},
                                        {pageOfWands, knightOfWands, queenOfWands, kingOfWands},
                                        {pageOfPentacles, knightOfPentacles, queenOfPentacles, kingOfPentacles},
                                        {pageOfSwords, knightOfSwords, queenOfSwords, kingOfSwords}};
    // Checking the range before indexing keeps keys[group - 1] in bounds: group 0, the Major
    // Arcana, or any rank outside 0 to 3 gets empty key lines. For example, courtKey(3, 2) returns
    // queenOfPentacles.
    if (group < 1 || group > 4 || rank < 0 || rank > 3)
        return {};
    return keys[group - 1][rank];
}
