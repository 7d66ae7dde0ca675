#pragma once

class Printer;
class Random;
class Speaker;

/// What a game needs from the outside world, and all that a test has to replace.
struct Services {
    Random& random;
    Speaker& speaker;
    Printer& printer;
};
