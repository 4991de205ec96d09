#include "Bytes.h"
#include "CardFixtures.h"
#include "PsSignature.h"
#include "PsnFacts.h"
#include "PsvFile.h"

#include <QTest>

using CardFixtures::randomBytes;

namespace {

QByteArray countingSeed()
{
    QByteArray seed(20, '\0');
    for (int i = 0; i < 20; ++i)
        seed[i] = char(i);
    return seed;
}

// The empty card of the known answers: "\0PMV", the header size, zeros.
QByteArray emptyVmp()
{
    QByteArray file(0x20080, '\0');
    file.replace(1, 3, "PMV");
    Bytes::setU32(file, 4, 0x80);
    return file;
}

QByteArray ff8Frame(const QByteArray &name)
{
    QByteArray frame(127, '\0');
    frame[0] = char(0x51);
    frame.replace(10, name.size(), name);
    return frame;
}

} // namespace

class TestPsSignature : public QObject
{
    Q_OBJECT
private slots:
    void hmacKeyKnownAnswers_data();
    void hmacKeyKnownAnswers();
    void hmacKeyNeedsTwentyBytes();
    void vmpSignatureKnownAnswers_data();
    void vmpSignatureKnownAnswers();
    void signedFilesVerify_data();
    void signedFilesVerify();
    void signingIsDeterministic();
    void validSignatureIsKept_data();
    void validSignatureIsKept();
    void changedByteBreaksTheSignature_data();
    void changedByteBreaksTheSignature();
    void shortFileIsNotSigned_data();
    void shortFileIsNotSigned();
    void oneBlockHeaderFields();
    void ps3FileName_data();
    void ps3FileName();
};

void TestPsSignature::hmacKeyKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("zero-seed") << QByteArray(20, '\0')
                               << QByteArray::fromHex("71b61141282c3eb8240401760922122f7543deb5");
    QTest::newRow("counting-seed") << countingSeed()
                                   << QByteArray::fromHex("3c5b9c7212e35191f5f29df8473e017f624681a4");
}

void TestPsSignature::hmacKeyKnownAnswers()
{
    QFETCH(QByteArray, seed);
    QFETCH(QByteArray, key);
    QCOMPARE(PsSignature::hmacKey(seed).toHex(), key.toHex());
    QCOMPARE(PsnFacts::key(seed).toHex(), key.toHex());
}

void TestPsSignature::hmacKeyNeedsTwentyBytes()
{
    QVERIFY(PsSignature::hmacKey(QByteArray(19, '\0')).isEmpty());
    QVERIFY(PsSignature::hmacKey(QByteArray(21, '\0')).isEmpty());
    QCOMPARE(PsSignature::hmacKey(randomBytes(20, 1)), PsnFacts::key(randomBytes(20, 1)));
}

void TestPsSignature::vmpSignatureKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<QByteArray>("signature");
    QTest::newRow("zero-seed") << QByteArray(20, '\0')
                               << QByteArray::fromHex("16ec5503555c891de195640eb6da3dbbd64dca6f");
    QTest::newRow("counting-seed") << countingSeed()
                                   << QByteArray::fromHex("93658473a6f152a7fed2e8ce76a3bf79d49f65df");
}

void TestPsSignature::vmpSignatureKnownAnswers()
{
    QFETCH(QByteArray, seed);
    QFETCH(QByteArray, signature);
    QByteArray file = emptyVmp();
    file.replace(0x0C, 20, seed);
    QCOMPARE(PsSignature::signature(file, PsSignature::Vmp).toHex(), signature.toHex());
    QCOMPARE(PsnFacts::signature(file, 0x0C, 0x20).toHex(), signature.toHex());

    // Whatever stands in the signature field is not part of what is signed.
    file.replace(0x20, 20, randomBytes(20, 2));
    QVERIFY(!PsSignature::vmpSignatureValid(file));
    QCOMPARE(PsSignature::signature(file, PsSignature::Vmp).toHex(), signature.toHex());
    file.replace(0x20, 20, signature);
    QVERIFY(PsSignature::vmpSignatureValid(file));
}

void TestPsSignature::signedFilesVerify_data()
{
    QTest::addColumn<bool>("vmp");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty-card") << true << emptyVmp();
    QByteArray card = emptyVmp();
    card.replace(0x80, 0x20000, randomBytes(0x20000, 3));
    QTest::newRow("card-of-random-bytes") << true << card;
    QTest::newRow("new-one-block-psv")
        << false << PsvFile::oneBlockHeader(ff8Frame("BASLUS-00892FF0800")) + randomBytes(8192, 4);
    QTest::newRow("three-block-psv") << false << randomBytes(0x84 + 3 * 8192, 5);
}

void TestPsSignature::signedFilesVerify()
{
    QFETCH(bool, vmp);
    QFETCH(QByteArray, file);
    const PsSignature::Layout layout = vmp ? PsSignature::Vmp : PsSignature::Psv;
    QByteArray signedFile = file;
    QVERIFY(vmp ? PsSignature::signVmp(signedFile) : PsSignature::signPsv(signedFile));
    QCOMPARE(signedFile.size(), file.size());

    QVERIFY(vmp ? PsnFacts::vmpVerifies(signedFile) : PsnFacts::psvVerifies(signedFile));
    QVERIFY(vmp ? PsSignature::vmpSignatureValid(signedFile) : PsSignature::psvSignatureValid(signedFile));
    QVERIFY(!(vmp ? PsSignature::psvSignatureValid(signedFile) : PsSignature::vmpSignatureValid(signedFile)));
    // Only the seed and the signature change.
    QVERIFY(signedFile.mid(layout.seedOffset, 20) != QByteArray(20, '\0'));
    signedFile.replace(layout.seedOffset, 20, file.mid(layout.seedOffset, 20));
    signedFile.replace(layout.signatureOffset, 20, file.mid(layout.signatureOffset, 20));
    QCOMPARE(signedFile, file);
}

void TestPsSignature::signingIsDeterministic()
{
    QByteArray first = emptyVmp();
    first.replace(0x80, 8192, randomBytes(8192, 6));
    // Old integrity fields do not change what the same card is signed with.
    QByteArray second = first;
    second.replace(0x0C, 40, randomBytes(40, 7));
    QVERIFY(PsSignature::signVmp(first));
    QVERIFY(PsSignature::signVmp(second));
    QCOMPARE(second.toHex(), first.toHex());
    QByteArray again = first;
    QVERIFY(PsSignature::signVmp(again));
    QCOMPARE(again, first);

    QByteArray other = first;
    other[0x2007F] = char(other[0x2007F] ^ 1);
    QVERIFY(PsSignature::signVmp(other));
    QVERIFY(other.mid(0x0C, 20) != first.mid(0x0C, 20));
}

void TestPsSignature::validSignatureIsKept_data()
{
    QTest::addColumn<bool>("vmp");
    QTest::newRow("vmp") << true;
    QTest::newRow("psv") << false;
}

// A seed chosen by another tool stays while its signature holds for the file.
void TestPsSignature::validSignatureIsKept()
{
    QFETCH(bool, vmp);
    const PsSignature::Layout layout = vmp ? PsSignature::Vmp : PsSignature::Psv;
    QByteArray file
        = vmp ? emptyVmp() : PsvFile::oneBlockHeader(ff8Frame("BASLUS-00892FF0800")) + randomBytes(8192, 10);
    file.replace(layout.seedOffset, 20, randomBytes(20, 11));
    file.replace(
        layout.signatureOffset, 20, PsnFacts::signature(file, layout.seedOffset, layout.signatureOffset));
    QByteArray kept = file;
    QVERIFY(PsSignature::sign(kept, layout));
    QCOMPARE(kept.toHex(), file.toHex());

    QByteArray changed = file;
    changed[changed.size() - 1] = char(changed[changed.size() - 1] ^ 1);
    QVERIFY(PsSignature::sign(changed, layout));
    QCOMPARE(changed.mid(layout.seedOffset, 20), PsSignature::deterministicSeed(changed, layout));
    QVERIFY(PsnFacts::verifies(changed, layout.seedOffset, layout.signatureOffset));
}

void TestPsSignature::changedByteBreaksTheSignature_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("magic") << 1;
    QTest::newRow("seed-first-byte") << 0x0C;
    QTest::newRow("seed-last-byte") << 0x0C + 19;
    QTest::newRow("signature-byte") << 0x20 + 7;
    QTest::newRow("header-tail") << 0x7F;
    QTest::newRow("last-byte-of-card") << 0x2007F;
}

void TestPsSignature::changedByteBreaksTheSignature()
{
    QFETCH(int, offset);
    QByteArray file = emptyVmp();
    QVERIFY(PsSignature::signVmp(file));
    QVERIFY(PsSignature::vmpSignatureValid(file));
    file[offset] = char(file[offset] ^ 0x40);
    QVERIFY(!PsSignature::vmpSignatureValid(file));
    QVERIFY(!PsnFacts::vmpVerifies(file));
}

void TestPsSignature::shortFileIsNotSigned_data()
{
    QTest::addColumn<bool>("vmp");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("signable");
    QTest::newRow("vmp-empty") << true << 0 << false;
    QTest::newRow("vmp-signature-one-byte-short") << true << 0x33 << false;
    QTest::newRow("vmp-just-the-fields") << true << 0x34 << true;
    QTest::newRow("psv-signature-one-byte-short") << false << 0x2F << false;
    QTest::newRow("psv-just-the-fields") << false << 0x30 << true;
}

void TestPsSignature::shortFileIsNotSigned()
{
    QFETCH(bool, vmp);
    QFETCH(int, size);
    QFETCH(bool, signable);
    const QByteArray original = randomBytes(size, 8);
    QByteArray file = original;
    QCOMPARE(vmp ? PsSignature::signVmp(file) : PsSignature::signPsv(file), signable);
    if (signable) {
        QVERIFY(vmp ? PsnFacts::vmpVerifies(file) : PsnFacts::psvVerifies(file));
    } else {
        QCOMPARE(file, original);
        QVERIFY(!(vmp ? PsSignature::vmpSignatureValid(file) : PsSignature::psvSignatureValid(file)));
    }
}

void TestPsSignature::oneBlockHeaderFields()
{
    const QByteArray frame = ff8Frame("BESLES-02080FF0803");
    const QByteArray header = PsvFile::oneBlockHeader(frame);
    QCOMPARE(header.toHex(), PsnFacts::oneBlockPsvHeader("BESLES-02080FF0803").toHex());
    // A frame that carries bytes past the name lends only the name.
    QByteArray longFrame = frame;
    longFrame.replace(30, 20, randomBytes(20, 9));
    QCOMPARE(PsvFile::oneBlockHeader(longFrame), header);
}

void TestPsSignature::ps3FileName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("system-save") << QByteArray("BASLUS-01105SYSTEM") << "BASLUS-0110553595354454D.PSV";
    QTest::newRow("ff8-us-slot-1") << QByteArray("BASLUS-00892FF0800") << "BASLUS-00892464630383030.PSV";
    QTest::newRow("name-of-twenty-characters")
        << QByteArray("BESLES-02080ABCDEFGH") << "BESLES-020804142434445464748.PSV";
    QTest::newRow("code-only") << QByteArray("BISLPS-01880") << "BISLPS-01880.PSV";
    QTest::newRow("short-name") << QByteArray("BAX") << "BAX.PSV";
    QTest::newRow("no-name") << QByteArray() << QString();
    QTest::newRow("slash-in-the-code") << QByteArray("BA/../x") << "BA2F..2Fx.PSV";
}

void TestPsSignature::ps3FileName()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, fileName);
    QCOMPARE(PsvFile::ps3FileName(ff8Frame(name)), fileName);
}

QTEST_APPLESS_MAIN(TestPsSignature)
#include "tst_pssignature.moc"
