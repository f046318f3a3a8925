#pragma once

// Every float-to-integer conversion of the program rounds to the nearest
// integer, halves going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// Values beyond the int range saturate and NaN gives 0, so damaged input never
// reaches an undefined conversion.
int Round(double x);

// Rounded remainder of x by n (n > 0): Round(n * (x / n - q)) where
// q = Round(x) / n with the quotient truncated toward zero. Every angle that
// wraps at 360 goes through it: ModRound(360, 359.6) = 0, (360, 359.4) = 359.
int ModRound(int n, double x);
