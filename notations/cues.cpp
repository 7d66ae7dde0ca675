/*
 * Maps each cue to its WAV file under FILES/sounds and passes the path to the speaker; clip 3
 * plays bene3.wav.
 */
#include "notations/cues.h"

#include "platform/speaker.h"

#include <string>

void Module1::suonabene(Speaker& speaker, int clip)
{
    speaker.play("FILES/sounds/BENE/bene" + std::to_string(clip) + ".wav");
}

void Module1::suonachamp(Speaker& speaker)
{
    speaker.play("FILES/sounds/champ.wav");
}

void Module1::suonalegno(Speaker& speaker)
{
    speaker.play("FILES/sounds/legno.wav");
}
