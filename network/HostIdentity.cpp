/*
 * Makes the host's key, certificate and pairing secret with OpenSSL, and keeps them in two files
 * between runs. The OpenSSL objects are turned into PEM text and read back as Qt's types, which
 * the rest of the program uses. KeptHostIdentity returns what the files hold if it is complete and
 * young enough, and otherwise calls MakeHostIdentity and writes the result.
 */
#include "network/HostIdentity.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <QCryptographicHash>
#include <QFile>
#include <memory>
#include <system_error>

#include "core/FileReplace.h"
#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

// Turns an OpenSSL free function into a deleter, so that the objects held this way are released
// when Check throws halfway.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
    if (!ok) throw ENetwork(std::string("the host's certificate could not be made: ") + what);
}

// Runs `write` on a memory BIO and returns what it wrote. The text belongs to the BIO, so it is
// copied into the QByteArray before the BIO is freed.
QByteArray Pem(const std::function<int(BIO*)>& write) {
    const Bio bio(BIO_new(BIO_s_mem()));
    Check(bio != nullptr && write(bio.get()) == 1, "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

// Five random bytes make a 40-bit number, first byte highest: 01 02 03 04 05 gives 0x0102030405.
std::uint64_t RandomSecret() {
    unsigned char bytes[5];
    Check(RAND_bytes(bytes, sizeof bytes) == 1, "random bytes");
    std::uint64_t secret = 0;
    for (const unsigned char b : bytes)
        secret = (secret << 8) | b;
    return secret;
}

QString SecretText(std::uint64_t secret) {
    // Padded with zeros to 10 digits, because ReadSecret accepts only a text of exactly 17
    // characters: 7 for "secret " and 10 for the number.
    return QStringLiteral("secret %1\n").arg(secret, 10, 16, QLatin1Char('0'));
}

bool ReadSecret(const QString& path, std::uint64_t& secret) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = file.read(64).trimmed();
    if (!text.startsWith("secret ") || text.size() != 17) return false;
    bool ok = false;
    secret = text.mid(7).toULongLong(&ok, 16);
    return ok;
}

}  // namespace

QByteArray HostIdentity::Fingerprint() const {
    return certificate.digest(QCryptographicHash::Sha256);
}

PairingCode HostIdentity::Code() const {
    const QByteArray print = Fingerprint();
    // The digest is raw bytes and may contain zeros, so its length is passed along. `print` must
    // stay alive while the view points into it.
    return {PinOf(std::string_view(print.constData(), static_cast<std::size_t>(print.size()))),
            secret};
}

HostIdentity MakeHostIdentity(const QDateTime& now) {
    const Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    const Certificate x509(X509_new());
    Check(x509 != nullptr, "certificate");
    // X.509 counts versions from 0, so 2 means version 3.
    Check(X509_set_version(x509.get(), 2) == 1, "version");
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // With the top bit clear the serial fits 16 bytes as a signed DER integer, without an extra
    // zero byte in front.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    Check(number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(x509.get())),
          "serial");
    BN_free(number);
    time_t start = static_cast<time_t>(now.toSecsSinceEpoch());
    // The start lies 3600 seconds before `now`; KeptHostIdentity adds the same 3600 to learn when
    // the identity was made, so the two must change together.
    Check(X509_time_adj_ex(X509_getm_notBefore(x509.get()), 0, -3600, &start) != nullptr &&
              X509_time_adj_ex(X509_getm_notAfter(x509.get()), 2, 0, &start) != nullptr,
          "validity");
    Check(X509_set_pubkey(x509.get(), key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(x509.get());
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>("Vellora host"), -1, -1,
                                     0) == 1,
          "name");
    // The issuer is the subject itself, as in any self-signed certificate. Signing comes last
    // because the signature covers all the fields set above; X509_sign returns the signature's
    // length, hence the test for more than 0.
    Check(X509_set_issuer_name(x509.get(), name) == 1, "issuer");
    Check(X509_sign(x509.get(), key.get(), EVP_sha256()) > 0, "signature");

    HostIdentity identity;
    identity.key = QSslKey(Pem([&](BIO* bio) {
                               return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0,
                                                               nullptr, nullptr);
                           }),
                           QSsl::Ec);
    identity.certificate =
        QSslCertificate(Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, x509.get()); }));
    // Qt gives a null object instead of an error when it cannot read the PEM text.
    Check(!identity.key.isNull() && !identity.certificate.isNull(), "Qt's reading of it");
    identity.secret = RandomSecret();
    return identity;
}

HostIdentity KeptHostIdentity(const QString& folder, const QDateTime& now) {
    const QString pemPath = folder + QLatin1String(kHostKeyFile);
    const QString secretPath = folder + QLatin1String(kHostSecretFile);
    QFile pem(pemPath);
    if (pem.open(QIODevice::ReadOnly)) {
        const QByteArray text = pem.read(64 * 1024);
        HostIdentity kept;
        kept.key = QSslKey(text, QSsl::Ec);
        const QList<QSslCertificate> certificates = QSslCertificate::fromData(text);
        if (!certificates.isEmpty()) kept.certificate = certificates.front();
        // An identity made at 12:00 has a certificate starting at 11:00, and `made` comes out as
        // 12:00 again. It is kept until just before 12:00 the next day; at exactly 86400 seconds a
        // new one is made. The certificate runs for two days, so a kept one still has more than a
        // day left. A `made` later than `now` is refused too.
        const QDateTime made = kept.certificate.effectiveDate().addSecs(3600);
        if (!kept.key.isNull() && !kept.certificate.isNull() &&
            ReadSecret(secretPath, kept.secret) && made <= now &&
            made.secsTo(now) < kIdentityLifeSeconds) {
            return kept;
        }
    }
    HostIdentity fresh = MakeHostIdentity(now);
    // Key and certificate share one file, so the reader above can find both in the same text.
    const QByteArray both = fresh.key.toPem() + fresh.certificate.toPem();
    std::error_code error;
    if (!ReplacePrivateFileContents(secretPath.toStdString(),
                                    SecretText(fresh.secret).toStdString(), error) ||
        !ReplacePrivateFileContents(pemPath.toStdString(), both.toStdString(), error)) {
        throw ENetwork("the host's key cannot be kept in " + folder.toStdString() + ": " +
                       error.message());
    }
    return fresh;
}

}  // namespace Tessarix::Net
