#pragma once

class Printer;
class Random;
class Speaker;

/// What a game needs from the outside world.
struct Services {
    Random& random;
    Speaker& speaker;
    Printer& printer;
};
