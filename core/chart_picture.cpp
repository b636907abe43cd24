/*
 * Adds people in order and stops at the first failure, leaving those already added in the list.
 */
#include "core/chart_picture.h"

namespace core {

ChartPictureOutcome addPicturePeople(const ChartPicture& picture, PersonList& list,
                                     SlotUsage& usage, std::size_t nameLength)
{
    for (const ChartPicturePerson& person : picture.people) {
        // No value from normalizeName becomes an empty name, so both end as NoName.
        const std::string name = normalizeName(person.name).value_or("");
        if (name.empty())
            return ChartPictureOutcome::NoName;
        if (!addPerson(list, usage, name, person.birth, nameLength))
            return ChartPictureOutcome::NoMemory;
    }
    return ChartPictureOutcome::Painted;
}

} // namespace core
