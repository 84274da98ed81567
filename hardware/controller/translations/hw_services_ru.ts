<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_AWSim</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Присутствие</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Broadcast</name>
    <message>
        <source>Broadcast</source>
        <translation>Широковещание</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Filter senden Hauptgruppe</source>
        <translation>Фильтр отправки, главная группа</translation>
    </message>
    <message>
        <source>Filter empfangen Hauptgruppe</source>
        <translation>Фильтр приёма, главная группа</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_ELSNER</name>
    <message>
        <source>ELSNER</source>
        <translation>ELSNER</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>ELSNER/ELTAKO/ABB Wetterstation</source>
        <translation>Метеостанция ELSNER/ELTAKO/ABB</translation>
    </message>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Параметры интерфейса</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Hauptgruppe bereits vorhanden, löschen und neu anlegen?</source>
        <translation>Главная группа уже существует. Удалить и создать заново?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Host</name>
    <message>
        <source>Host</source>
        <translation>Ведущий контроллер</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Создать / добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Пароль MD5</translation>
    </message>
    <message>
        <source>HG Filter In
(Trennzeichen &quot;;&quot;)</source>
        <translation>Фильтр ГГ вход
(разделитель &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Filter Out
(Trennzeichen &quot;;&quot;)</source>
        <translation>Фильтр ГГ выход
(разделитель &quot;;&quot;)</translation>
    </message>
    <message>
        <source>HG Offset In
(0=AUS)</source>
        <translation>Смещение ГГ вход
(0=ВЫКЛ)</translation>
    </message>
    <message>
        <source>HG Offset Out
(0=AUS)</source>
        <translation>Смещение ГГ выход
(0=ВЫКЛ)</translation>
    </message>
    <message>
        <source>Routing
(0=AUS)</source>
        <translation>Маршрутизация
(0=ВЫКЛ)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1: Fehler Authentifizierung</source>
        <translation>%1: Ошибка аутентификации</translation>
    </message>
    <message>
        <source>%1: Fehler Verbindung</source>
        <translation>%1: Ошибка соединения</translation>
    </message>
    <message>
        <source>%1: Fehler Socket</source>
        <translation>%1: Ошибка сокета</translation>
    </message>
    <message>
        <source>%1: Nicht Verbunden</source>
        <translation>%1: Не подключено</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung gestartet...</source>
        <translation>%1: Подключено, аутентификация начата...</translation>
    </message>
    <message>
        <source>%1: Verbunden, Authentifizierung OK</source>
        <translation>%1: Подключено, аутентификация успешна</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Mail</name>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>tarnovalis Mailserver</source>
        <translation>Почтовый сервер tarnovalis</translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Mailserver:</source>
        <translation>Почтовый сервер:</translation>
    </message>
    <message>
        <source>Port (25):</source>
        <translation>Порт (25):</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Absender:</source>
        <translation>Отправитель:</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_User</name>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Passwort MD5</source>
        <translation>Пароль MD5</translation>
    </message>
    <message>
        <source>Vordefinierter Benutzername root nicht möglich!</source>
        <translation>Предопределённое имя пользователя root недопустимо!</translation>
    </message>
    <message>
        <source>Benutzername bereits vorhanden!</source>
        <translation>Имя пользователя уже существует!</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Passwort für %1:</source>
        <translation>Пароль для %1:</translation>
    </message>
</context>
</TS>
