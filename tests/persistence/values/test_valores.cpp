// Field values: dates over days since 1899-12-30, their fixed text forms, Currency, Variant and
// Nullable<T> as records, SQL and JSON rely on them.
#include "persistence/values/zvNullable.h"
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"
#include "platform/Relogio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Datas, DayCountAndTimeOfDay)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30).Valor, 0.0);
    EXPECT_EQ(EncodeDate(2024, 3, 5).Valor, 45356.0);
    EXPECT_EQ(EncodeDateTime(2024, 3, 5, 18, 0, 0).Valor, 45356.75);
    // Before day 0 the fraction is still the time of day.
    const TDateTime antes(-1.25);
    EXPECT_EQ(antes.ToQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(TDateTime::FromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).Valor, -1.25);
    EXPECT_EQ(IncSecond(antes, 3600).ToQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(7, 0)));
    EXPECT_EQ(IncDay(antes, 2).ToQDateTime(), QDateTime(QDate(1899, 12, 31), QTime(6, 0)));
    // A value a hair below midnight is the next day to the millisecond.
    const TDateTime quase(45356.0 - 1e-10);
    EXPECT_EQ(quase.ToQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(DateOf(EncodeDateTime(2024, 3, 5, 23, 59, 59)).Valor, 45356.0);
    EXPECT_NEAR(TimeOf(EncodeDateTime(2024, 3, 5, 6, 0, 0)).Valor, 0.25, 1e-12);

    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_TRUE(TDateTime::FromQDateTime(QDateTime()).IsZero());
    EXPECT_LT(TDate(EncodeDate(2024, 1, 1)), TDate(EncodeDate(2024, 1, 2)));
}

TEST(Datas, NowFollowsTheProgramClock)
{
    zv::DefineRelogio([] { return QDateTime(QDate(2025, 7, 1), QTime(13, 45, 10)); });
    EXPECT_EQ(Now(), EncodeDateTime(2025, 7, 1, 13, 45, 10));
    EXPECT_EQ(Date(), EncodeDate(2025, 7, 1));
    zv::DefineRelogio({});
}

TEST(Datas, JsonTextForms)
{
    EXPECT_EQ(DateTimeToJsonText(TDateTime()), QString());
    EXPECT_EQ(DateTimeToJsonText(EncodeDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(DateTimeToJsonText(EncodeDateTime(2024, 3, 5, 8, 7, 6)), QStringLiteral("2024-03-05 08:07:06"));
    EXPECT_EQ(DateTimeToJsonText(TDateTime(-1.25)), QStringLiteral("1899-12-29 06:00:00"));

    struct Caso {
        const char* texto;
        TDateTime esperado;
    };
    const Caso casos[] = {
        {"2024-03-05 08:07:06", EncodeDateTime(2024, 3, 5, 8, 7, 6)},
        {"2024-03-05T08:07:06.123Z", EncodeDateTime(2024, 3, 5, 8, 7, 6)},   // ms dropped, zone ignored
        {"2024-03-05", EncodeDate(2024, 3, 5)},
        {"2024-03-05 25:00:00", EncodeDate(2024, 3, 5)},   // impossible time: falls back to the date
        {"2024/03/05", EncodeDate(2024, 3, 5)},            // separators are not checked
        {"05/03/2024 08:07:06", EncodeDateTime(2024, 3, 5, 8, 7, 6)},
        {"05/03/2024", EncodeDate(2024, 3, 5)},
        {"2023-02-29", TDateTime()},
        {"5/3/2024", TDateTime()},
        {"", TDateTime()},
        {"abcd-ef-gh", TDateTime()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(JsonTextToDateTime(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(Currency, ConversionsRoundToTheNearestFourDecimals)
{
    struct Caso {
        double entrada;
        int64_t escalado;
    };
    const Caso casos[] = {
        {0.1, 1000},
        {1.00005, 10001},        // the double is a hair above the half (10000.50000000000105…)
        {0.00015, 1},            // and this one a hair below (1.4999999999999998…)
        {1.23455, 12346},
        {0.03125, 312},          // an exact tie goes to the even digit
        {-2.5, -25000},
        {922337203685477.0, 9223372036854770000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Currency(c.entrada).Escalado, c.escalado) << c.entrada;
    EXPECT_THROW(Currency(1e16), EConvertError);
    EXPECT_THROW(Currency(std::nan("")), EConvertError);

    EXPECT_EQ(Currency::FromEscalado(12345).ToDouble(), 1.2345);
    EXPECT_EQ(Currency::FromEscalado(-12500).Texto(), QStringLiteral("-1.25"));
    EXPECT_EQ(Currency::FromEscalado(20000).ToString(), QStringLiteral("2"));
    EXPECT_EQ(Currency::FromEscalado(std::numeric_limits<int64_t>::min()).Texto(),
              QStringLiteral("-922337203685477.5808"));

    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(Currency(1.5) * Currency(0.0001), Currency::FromEscalado(2));   // 0.00015 → 0.0002 (even)
    EXPECT_EQ(Currency(2.5) * Currency(0.0001), Currency::FromEscalado(2));   // 0.00025 → 0.0002 (even)
    EXPECT_EQ(Currency(10) / Currency(3), Currency::FromEscalado(33333));
    EXPECT_THROW(Currency(1) / Currency(0), EConvertError);
    EXPECT_THROW(Currency::FromEscalado(std::numeric_limits<int64_t>::max()) + Currency(1), EConvertError);
}

TEST(Variant, KeepsNullAndEmptyApartAndConverts)
{
    const Variant vazio, nulo = Null();
    EXPECT_TRUE(vazio.IsEmpty());
    EXPECT_TRUE(nulo.IsNull());
    EXPECT_FALSE(vazio == nulo);
    EXPECT_EQ(vazio.ToInt(), 0);
    EXPECT_EQ(vazio.ToString(), QString());
    EXPECT_EQ(VarToStr(nulo), QString());
    try {
        (void)nulo.ToInt();
        ADD_FAILURE();
    } catch (const EVariantTypeCastError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    }

    EXPECT_EQ(Variant(true).ToInt(), -1);
    EXPECT_EQ(Variant(2.5).ToInt(), 2);
    EXPECT_EQ(Variant(3.5).ToInt(), 4);
    EXPECT_EQ(Variant(QStringLiteral(" 42 ")).ToInt(), 42);
    EXPECT_EQ(Variant(QStringLiteral("1234.5")).ToDouble(), 1234.5);
    EXPECT_EQ(Variant(QStringLiteral("1.234,5")).ToDouble(), 1234.5);
    EXPECT_EQ(Variant(QStringLiteral("922337203685477.5807")).ToCurrency().Escalado, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Variant(QStringLiteral("0,00005")).ToCurrency().Escalado, 0);     // tie to even
    EXPECT_EQ(Variant(QStringLiteral("0.000051")).ToCurrency().Escalado, 1);
    EXPECT_EQ(Variant(QStringLiteral("TRUE")).ToBool(), true);
    EXPECT_EQ(Variant(1.5).ToString(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(1e20).ToString(), QStringLiteral("1E20"));
    EXPECT_EQ(Variant(0.00001).ToString(), QStringLiteral("1E-5"));
    EXPECT_EQ(Variant(QStringLiteral("2024-03-05 10:00:00")).ToDateTime(), EncodeDateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(Variant(QStringLiteral("5/3/2024 8:05")).ToDateTime(), EncodeDateTime(2024, 3, 5, 8, 5, 0));
    EXPECT_EQ(Variant(QStringLiteral("08:30:00")).ToTime(), EncodeTime(8, 30, 0));
    EXPECT_EQ(Variant(EncodeDateTime(2024, 3, 5, 0, 0, 0)).ToString(), QStringLiteral("05/03/2024"));

    const char* falham[] = {"abc", "", "12abc", "1,2,3"};
    for (const char* t : falham) {
        EXPECT_THROW((void)Variant(t).ToInt(), EVariantTypeCastError) << t;
        EXPECT_THROW((void)Variant(t).ToDouble(), EVariantTypeCastError) << t;
        EXPECT_THROW((void)Variant(t).ToDateTime(), EVariantTypeCastError) << t;
    }
    EXPECT_THROW((void)Variant(int64_t(1) << 40).ToInt(), EVariantTypeCastError);
    EXPECT_THROW((void)Variant(QByteArray("x")).ToString(), EVariantTypeCastError);
}

TEST(Nullable, EmptyFromNullEmptyAndNil)
{
    const Nullable<int> nulls[] = {Nullable<int>(Null()), Nullable<int>(Unassigned()), Nullable<int>(nullptr)};
    for (const auto& n : nulls) {
        EXPECT_FALSE(n.FHasValue);
        EXPECT_EQ(n.ToString(), QStringLiteral("Null"));
        EXPECT_TRUE(n.ToVariant().IsNull());
        EXPECT_EQ(n.GetValueOrDefault(7), 7);
        EXPECT_EQ(n.GetValueOrDefault(), 0);
        EXPECT_EQ(static_cast<int>(n), 0);
    }
    int x = 1;
    try {
        Nullable<int> n = &x;
        ADD_FAILURE() << n.FHasValue;
    } catch (const ENullableError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assigned non-null pointer to nullable type."));
    }

    Nullable<int> v(5);
    EXPECT_THROW(v = Nullable<int>(Variant(QStringLiteral("cinco"))), EVariantTypeCastError);
    EXPECT_EQ(v, 5);   // unchanged by the failed conversion
    v = Variant(QStringLiteral("12"));
    EXPECT_EQ(v.FValue, 12);
    v.Clear();
    EXPECT_FALSE(v.HasValue());
    EXPECT_EQ(v.FValue, 0);
}

TEST(Nullable, EqualityRules)
{
    EXPECT_TRUE(Nullable<int>() == Nullable<int>());
    EXPECT_FALSE(Nullable<int>() == Nullable<int>(0));
    EXPECT_TRUE(Nullable<int>() != Nullable<int>(0));
    EXPECT_FALSE(Nullable<QString>("A") == Nullable<QString>("a"));
    EXPECT_TRUE(Nullable<QString>("a") == "a");
    EXPECT_TRUE(Nullable<double>(0.5) == Nullable<double>(0.5));
    EXPECT_TRUE(Nullable<TDate>(EncodeDate(2024, 1, 1)).Equals(Nullable<TDate>(TDate(45292.0))));
    EXPECT_TRUE(Nullable<int>() == nullptr);
}

TEST(Nullable, TextAndVariantForms)
{
    EXPECT_EQ(Nullable<QString>("João").ToString(), QStringLiteral("João"));
    EXPECT_EQ(Nullable<bool>(true).ToString(), QStringLiteral("True"));
    EXPECT_EQ(Nullable<int>(-12).ToString(), QStringLiteral("-12"));
    EXPECT_EQ(Nullable<int64_t>(int64_t(1) << 40).ToString(), QStringLiteral("1099511627776"));
    EXPECT_EQ(Nullable<double>(1234.5).ToString(), QStringLiteral("1234,5"));
    EXPECT_EQ(Nullable<double>(1.0 / 3).ToString(), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(Nullable<Currency>(Currency(12.3)).ToString(), QStringLiteral("12,3"));
    EXPECT_EQ(Nullable<TDate>(EncodeDate(2024, 3, 5)).ToString(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(Nullable<TTime>(EncodeTime(8, 7, 6)).ToString(), QStringLiteral("08:07:06"));
    EXPECT_EQ(Nullable<TDateTime>(EncodeDateTime(2024, 3, 5, 8, 7, 6)).ToString(), QStringLiteral("05/03/2024 08:07:06"));
    EXPECT_EQ(Nullable<TDateTime>(EncodeDateTime(2024, 3, 5, 0, 0, 0)).ToString(), QStringLiteral("05/03/2024"));

    const Variant b = Nullable<bool>(false).ToVariant();
    EXPECT_EQ(b.Tipo(), Variant::TTipo::Boolean);
    EXPECT_EQ(Nullable<TDateTime>(EncodeDate(2024, 3, 5)).ToVariant().Tipo(), Variant::TTipo::DateTime);
    const Variant via = Nullable<Currency>(1.5);
    EXPECT_EQ(via.ToCurrency(), Currency(1.5));
    EXPECT_EQ(Nullable<TDateTime>(Variant(QStringLiteral("2024-03-05"))).FValue, EncodeDate(2024, 3, 5));
}
