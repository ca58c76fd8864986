/*
 * Tells whether a string in small letters is one of a few very short English words or one of the
 * frequent ones, from two tables fixed at compile time. The first table is scanned from its start,
 * the second searched by halving, so only the second depends on its order. The tables are
 * independent: "ox" is in the first alone, "the" in the second alone.
 */
#include "spell/common_words.h"

#include <algorithm>
#include <array>

namespace dv {

namespace {

// The order here is free, but the size must match the list: a word too many does not compile, and
// a size too large fills the end with empty views, which would make the empty string a short word.
constexpr std::array<std::string_view, 37> kShortWords = {
    "a",  "i",  "ad", "ah", "am", "an", "as", "at", "ax", "be", "by", "do", "eh",
    "go", "he", "hi", "id", "if", "in", "is", "it", "me", "my", "no", "of", "oh",
    "ok", "on", "or", "ox", "so", "to", "up", "us", "we", "ye", "yo",
};

// In alphabetical order (looked up by binary search).
constexpr std::array<std::string_view, 292> kCommonWords = {
    "a", "about", "above", "across", "after", "again", "against", "all", "almost", "alone",
    "along", "already", "also", "although", "always", "am", "among", "an", "and", "another",
    "any", "anyone", "anything", "are", "around", "as", "ask", "at", "away", "back",
    "be", "became", "because", "become", "been", "before", "began", "begin", "behind", "being",
    "believe", "best", "better", "between", "big", "both", "bring", "brown", "but", "by",
    "call", "called", "came", "can", "cannot", "case", "change", "child", "children", "city",
    "come", "coming", "could", "course", "day", "days", "did", "different", "do", "does",
    "doing", "don't", "done", "down", "during", "each", "early", "end", "enough", "even",
    "ever", "every", "eye", "eyes", "face", "fact", "family", "far", "feel", "few",
    "find", "first", "for", "found", "friend", "friends", "from", "gave", "get", "getting",
    "give", "given", "go", "going", "good", "got", "great", "had", "hand", "has",
    "have", "having", "he", "head", "hear", "heard", "help", "her", "here", "high",
    "him", "his", "home", "house", "how", "however", "i", "if", "important", "in",
    "into", "is", "it", "it's", "its", "just", "keep", "kind", "knew", "know",
    "known", "last", "later", "least", "left", "less", "let", "life", "like", "line",
    "little", "live", "long", "look", "lot", "made", "make", "making", "man", "many",
    "may", "me", "mean", "men", "might", "more", "most", "much", "must", "my",
    "name", "need", "never", "new", "next", "night", "no", "not", "nothing", "now",
    "number", "of", "off", "often", "old", "on", "once", "one", "only", "or",
    "other", "our", "out", "over", "own", "part", "people", "place", "point", "put",
    "quite", "rather", "really", "right", "said", "same", "saw", "say", "see", "seem",
    "seen", "should", "show", "side", "since", "small", "so", "some", "something", "still",
    "such", "sure", "take", "tell", "than", "that", "that's", "the", "their", "them",
    "then", "there", "these", "they", "thing", "things", "think", "this", "those", "though",
    "thought", "three", "through", "time", "to", "today", "together", "too", "took", "two",
    "under", "until", "up", "upon", "us", "use", "used", "very", "want", "was",
    "way", "we", "well", "went", "were", "what", "what's", "when", "where", "which",
    "while", "who", "whole", "why", "will", "with", "without", "word", "words", "work",
    "world", "would", "write", "year", "years", "yes", "yet", "you", "you're", "young",
    "your", "yourself",
};

}  // namespace

// Capitals do not match, so the caller lowers the word first. For "alot", TwoWordSplits gets true
// for "a" but false for "al" and for the "t" left after "alo", which leaves "a" + "lot" as the
// only cut that can pass.
bool IsShortWord(std::string_view lower) {
  return std::find(kShortWords.begin(), kShortWords.end(), lower) != kShortWords.end();
}

bool IsCommonWord(std::string_view lower) {
  // The search compares bytes, and an apostrophe sorts before the letters: "don't" belongs between
  // "doing" and "done", "it's" before "its". A word put out of place can make lookups miss it, or
  // others, without any error.
  return std::binary_search(kCommonWords.begin(), kCommonWords.end(), lower);
}

}  // namespace dv
