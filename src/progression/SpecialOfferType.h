#pragma once

// The kind of a special offer: a generator of its own or a gate of its own.
enum class SpecialOfferType { Generator = 0, Gate = 1 };
