/*
 * Hands the command line and standard streams to runQuery, whose result becomes the exit status.
 */
#include <iostream>

#include "tools/query/query.h"

int main(int argc, char** argv)
{
    return query::runQuery(argc, argv, std::cout, std::cerr);
}
