#pragma once
// A scroll list of web backend ids, asked for eight at a time: one row per id, made from a template, loads its
// own details; the scroll bar at its very end asks for the next eight. The list only grows, and an empty page
// ends it. The leader, clan, clan member and search lists differ only in their endpoint and their rows.

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace platform {
class Object;
class Slider;
class Transform;
}  // namespace platform

namespace talvyn {

class PagedIdList : public platform::Component {
 public:
  static constexpr int kPageSize = 8;
  static constexpr int kNoEnd = 2147483647;  // `end_of_list` until the list has ended

  std::string idsListURL;  // the list's endpoint; the backend's own when left empty
  platform::Transform* grid = nullptr;
  std::string recordPrefab;  // template path of one row
  int start = 0;
  int end = 0;
  int loaded_end = 0;
  platform::Slider* sbar = nullptr;
  bool loading = false;
  int loadRecCount = kPageSize;
  int getListCount = 0;
  int end_of_list = kNoEnd;

  void Start() override;

  void LoadList();
  // The scroll bar's value changed.
  void OnScrollChange();

 protected:
  // The list's endpoint ("clanslist") and how a row made from the template loads its id.
  virtual std::string_view endpoint() const = 0;
  virtual void LoadRow(platform::Object& row, int id) = 0;

 private:
  platform::Routine RequestPage();
  void ShowPage(std::string_view reply);
};

// The leaders' user ids, as full user rows.
class LeadersList final : public PagedIdList {
 protected:
  std::string_view endpoint() const override { return "userslist"; }
  void LoadRow(platform::Object& row, int id) override;
};

// Clans, as clan rows.
class ClansList final : public PagedIdList {
 protected:
  std::string_view endpoint() const override { return "clanslist"; }
  void LoadRow(platform::Object& row, int id) override;
};

// A clan's members, as user rows.
class ClanUsersList final : public PagedIdList {
 protected:
  std::string_view endpoint() const override { return "clanusers"; }
  void LoadRow(platform::Object& row, int id) override;
};

// The users a search found, as user rows.
class SearchList final : public PagedIdList {
 protected:
  std::string_view endpoint() const override { return "searchusers"; }
  void LoadRow(platform::Object& row, int id) override;
};

}  // namespace talvyn
