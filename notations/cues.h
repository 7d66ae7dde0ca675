#pragma once

class Speaker;

/// The three sound cues. Each returns at once and cuts off the one still playing.
namespace Module1 {

inline constexpr int praiseClips = 5;

/// Praise for a row prize; `clip` is 1 to `praiseClips`.
void suonabene(Speaker& speaker, int clip);
/// The fanfare for a full card.
void suonachamp(Speaker& speaker);
/// The wood knock of a number being picked.
void suonalegno(Speaker& speaker);

} // namespace Module1
