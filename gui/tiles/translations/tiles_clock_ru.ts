<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Uhr</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Значок вкл.</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Значок выкл.</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Добавлять/удалять время</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Отправлять значение</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Открывать</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время всплывающего окна</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Тип неделя/год</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Текст значения вкл.</translation>
    </message>
    <message>
        <source>Text Wert aus</source>
        <translation>Текст значения выкл.</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Ручн./авто</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Значение обратной связи</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Разрешить изменения</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Долгий щелчок</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Короткий щелчок</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>Взять заголовок</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Group</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_Edit</name>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Название времени переключения</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Auswahl Tage...</source>
        <translation>Выбор дней...</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZT_Clock_Service</name>
    <message>
        <source>Bedienelement nicht mit vorhandener Uhr verknüpft.</source>
        <translation>Элемент управления не связан с существующими часами.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden.</source>
        <translation>Не удалось сохранить проект.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_List</name>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Название времени переключения</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Schaltzeit wirklich löschen?</source>
        <translation>Действительно удалить время переключения?</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
