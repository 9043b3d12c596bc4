// Writes legacy player record files (.NET BinaryFormatter) used as reader test fixtures.
// Build and run by hand, see README.md in this folder.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

#if VARIANT
namespace Brickfall.Legacy
{
#endif

[Serializable]
public class PlayerData
{
#if VARIANT
    // Auto-properties: the stream carries "<name>k__BackingField" members.
    public bool isDataMigration { get; set; }
    public float mCoin { get; set; }
#else
    public bool isDataMigration;
    public float mCoin;
#endif
    public float mToken;
    public float mTodayCoin;
    public long mRateTimestamp;
    public long mUsedBallCount;
    public long createTimestamp;
    public long mRateSKipTimestamp;
    public long recoverBallTimestamp;
    public long addLoginDayTimestamp;
    public int mBall;
    public int mRate;
    public int loginDay = 1;
    public int mAdSkillTimes;
    public int spinTodayTimes;
    public int slotsTodayTimes;
    public int mRecoverBallTimes = 30;
    public int mCurTodayCoinBrick;
    public Dictionary<int, int> mFruits = new Dictionary<int, int>();
    public Dictionary<int, int> mTodayLimitSkillTimes = new Dictionary<int, int>();
    public Dictionary<int, int> mTodayLimitADSkillTimes = new Dictionary<int, int>();
    public string mTheme;
    public string mOrganic = "unknown";
#if VARIANT
    // Members the reader does not map; they exercise every array and record kind.
    public double legacyRatio = 2.5;
    public byte legacyFlags = 7;
    public int[] legacyInts = { 1, -2, 3 };
    public string[] legacyNames = new string[300];
    public object[] legacyObjects = { 42, null, null, "boxed", 3.5 };
    public long[][] legacyJagged = { new long[] { 1, 2 }, null };
    public int[,] legacyGrid = { { 1, 2 }, { 3, 4 } };
#endif
}

#if VARIANT
}
#endif

public static class WriteLegacyRecords
{
    static void Write(string dir, string name, object data, FormatterTypeStyle style)
    {
        var formatter = new BinaryFormatter();
        formatter.TypeFormat = style;
        using (var stream = File.Create(Path.Combine(dir, name)))
            formatter.Serialize(stream, data);
        Console.WriteLine("wrote " + name);
    }

#if VARIANT
    public static void Main(string[] args)
    {
        var dir = args[0];
        var data = new Brickfall.Legacy.PlayerData();
        data.isDataMigration = false;
        data.mCoin = 0.01f;
        data.mToken = 1234.5f;
        data.mTodayCoin = 3f;
        data.mRateTimestamp = 1700000000;
        data.mUsedBallCount = 77;
        data.createTimestamp = 1699990000;
        data.mRateSKipTimestamp = 0;
        data.recoverBallTimestamp = 1700000300;
        data.addLoginDayTimestamp = 1700006400;
        data.mBall = 12;
        data.mRate = 4;
        data.loginDay = 9;
        data.mAdSkillTimes = 2;
        data.spinTodayTimes = 1;
        data.slotsTodayTimes = 6;
        data.mRecoverBallTimes = 29;
        data.mCurTodayCoinBrick = 500;
        for (int id = 101; id <= 125; ++id) data.mFruits[id] = id - 100;
        // One dictionary instance behind two members: the second is a reference to the first.
        data.mTodayLimitSkillTimes[3] = 2;
        data.mTodayLimitADSkillTimes = data.mTodayLimitSkillTimes;
        // One string instance behind two members.
        data.mOrganic = "Organic";
        data.mTheme = data.mOrganic;
        data.legacyNames[0] = "first";
        data.legacyNames[299] = "last";
        Write(dir, "renamed_assembly.dat", data, FormatterTypeStyle.TypesAlways);
    }
#else
    public static void Main(string[] args)
    {
        var dir = args[0];

        var typical = new PlayerData();
        typical.isDataMigration = false;
        typical.mCoin = 56.78f;
        typical.mToken = 910.25f;
        typical.mTodayCoin = 1.5f;
        typical.mRateTimestamp = 1712345678;
        typical.mUsedBallCount = 4321;
        typical.createTimestamp = 1711111111;
        typical.mRateSKipTimestamp = 1712000000;
        typical.recoverBallTimestamp = 1712349999;
        typical.addLoginDayTimestamp = 1712361600;
        typical.mBall = 17;
        typical.mRate = 3;
        typical.loginDay = 4;
        typical.mAdSkillTimes = 5;
        typical.spinTodayTimes = 2;
        typical.slotsTodayTimes = 8;
        typical.mRecoverBallTimes = 27;
        typical.mCurTodayCoinBrick = 1000;
        typical.mFruits[105] = 3;
        typical.mFruits[112] = 1;
        typical.mFruits[120] = 40;
        typical.mTodayLimitSkillTimes[1] = 2;
        typical.mTodayLimitSkillTimes[6] = 1;
        typical.mTodayLimitADSkillTimes[2] = 4;
        typical.mTheme = "ocean";
        typical.mOrganic = "Non-organic";
        Write(dir, "typical.dat", typical, FormatterTypeStyle.TypesAlways);
        Write(dir, "typical_untyped.dat", typical, FormatterTypeStyle.TypesWhenNeeded);

        var fresh = new PlayerData();
        Write(dir, "empty_dictionaries.dat", fresh, FormatterTypeStyle.TypesAlways);

        var extremes = new PlayerData();
        extremes.isDataMigration = true;
        extremes.mCoin = -0.5f;
        extremes.mToken = 3.4028235e38f;
        extremes.mTodayCoin = 1e-7f;
        extremes.mRateTimestamp = long.MinValue;
        extremes.mUsedBallCount = long.MaxValue;
        extremes.createTimestamp = -1;
        extremes.mRateSKipTimestamp = 1L << 40;
        extremes.recoverBallTimestamp = -86400L * 365 * 100;
        extremes.addLoginDayTimestamp = 4102444800;
        extremes.mBall = int.MinValue;
        extremes.mRate = int.MaxValue;
        extremes.loginDay = 0;
        extremes.mAdSkillTimes = -1;
        extremes.spinTodayTimes = 65536;
        extremes.slotsTodayTimes = -65536;
        extremes.mRecoverBallTimes = 0;
        extremes.mCurTodayCoinBrick = 123456789;
        extremes.mFruits[int.MinValue] = int.MaxValue;
        extremes.mFruits[0] = 0;
        extremes.mFruits[-7] = -8;
        extremes.mTodayLimitSkillTimes = null;
        extremes.mTheme = null;
        extremes.mOrganic = null;
        Write(dir, "extremes_and_nulls.dat", extremes, FormatterTypeStyle.TypesAlways);
    }
#endif
}
