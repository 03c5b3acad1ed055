#pragma once
// One endpoint of the backend: its name (posted to "talvyn4/" name ".php"), which text of the request its digest
// signs, and what it does. Every POST is signed; a request whose digest does not match is refused before the
// endpoint sees it.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "backend/http/form.h"
#include "backend/http/reply.h"

namespace backend {

// What lies between digest prefix and client key in an endpoint's digest.
struct Signature {
  enum class Kind { kFields, kWord, kNewIdToken };
  Kind kind = Kind::kFields;
  std::vector<const char*> fields;  // kFields: these fields' texts, joined with no separator (none: nothing)
  const char* word = "";            // kWord: a fixed word

  static Signature Fields(std::initializer_list<const char*> names) { return Signature{Kind::kFields, names}; }
  static Signature Nothing() { return Signature{Kind::kFields, {}}; }
  static Signature Word(const char* word) { return Signature{Kind::kWord, {}, word}; }
  static Signature NewIdToken() { return Signature{Kind::kNewIdToken}; }
};

struct Endpoint {
  const char* name;
  Signature signature;
  std::function<Reply(const Form&)> handle;
};

}  // namespace backend
