/*
 * Finds a free start stamp by trying the given minute and then the following ones until ocupado
 * answers false. minutoSeguinte does each step with chrono's calendar types, which carry over into
 * the hour, day, month and year.
 */
#include "game/carimbo.h"

#include "content/storage_paths.h"

#include <chrono>

namespace vilmora {

namespace {

platform::LocalDateTime minutoSeguinte(const platform::LocalDateTime& t)
{
    using namespace std::chrono;
    const sys_days dia = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                        std::chrono::day{static_cast<unsigned>(t.day)}};
    // All parts join in one time point, so 23:59 on 31 December plus a minute is 00:00 on 1
    // January.
    const sys_time<minutes> seguinte = dia + hours{t.hour} + minutes{t.minute} + minutes{1};
    const sys_days novoDia = floor<days>(seguinte);
    const year_month_day ymd{novoDia};
    const hh_mm_ss hms{seguinte - novoDia};
    platform::LocalDateTime n = t;
    n.year = static_cast<int>(ymd.year());
    n.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    n.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    n.hour = static_cast<int>(hms.hours().count());
    n.minute = static_cast<int>(hms.minutes().count());
    return n;
}

} // namespace

std::string carimboLivre(const platform::LocalDateTime& agora, const std::function<bool(const std::string&)>& ocupado)
{
    platform::LocalDateTime t = agora;
    std::string carimbo = paths::startStamp(t);
    // A day of minutes is far more than any device holds; the bound only keeps a broken store finite.
    for (int i = 0; i < 24 * 60 && ocupado(carimbo); ++i) {
        t = minutoSeguinte(t);
        carimbo = paths::startStamp(t);
    }
    // After 1440 steps the last stamp is returned without asking ocupado about it.
    return carimbo;
}

} // namespace vilmora
